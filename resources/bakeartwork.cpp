// Draws each picture of bakedartwork.h from its SVG as the program would at run time, and
// writes the pixels as a C++ source. Usage: bakeartwork OUT.cpp SVG_FOLDER
// With --icon OUT.ico SVG_FOLDER: the window icon as a Windows icon file instead; with
// --png SIZE OUT.png SVG_FOLDER: the window icon, SIZE pixels square, as a PNG file.
#include "gui/bakedartwork.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

using namespace virbo;

namespace {
// The SVG stretched to a box of size logical pixels, at ratio device pixels to one.
QImage draw(QSvgRenderer &renderer, QSize size, qreal ratio)
{
    QImage image(ceilTimes(size.width(), ratio), ceilTimes(size.height(), ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

void writePlain(QTextStream &out, std::size_t index, const QImage &image)
{
    out << "const quint32 pixels" << index << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << (x % 8 ? " " : "\n    ") << "0x" << Qt::hex << row[x] << Qt::dec << ',';
    }
    out << "\n};\n";
}

// Little-endian words, so that a build for another machine unpacks the same pixels.
void writePacked(QTextStream &out, std::size_t index, const QImage &image)
{
    QByteArray words(qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y)
        qToLittleEndian<quint32>(image.constScanLine(y), image.width(),
                                 words.data() + qsizetype(y) * image.width() * 4);
    const QByteArray packed = qCompress(words, 9);
    out << "const uchar pixels" << index << "[] = {";
    for (qsizetype i = 0; i < packed.size(); ++i)
        out << (i % 16 ? " " : "\n    ") << uint(uchar(packed[i])) << ',';
    out << "\n};\n";
}
// The window icon, size pixels square, as PNG; empty where it cannot be drawn.
QByteArray iconPng(QSvgRenderer &renderer, int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) ||
        !draw(renderer, QSize(size, size), 1).save(&buffer, "PNG"))
        return {};
    return png;
}

int writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    return written ? 0 : 1;
}

int writePng(const QString &path, int size, const QString &folder)
{
    QSvgRenderer renderer(folder + QLatin1Char('/') + QLatin1String(windowIcon.file));
    const QByteArray png = renderer.isValid() ? iconPng(renderer, size) : QByteArray();
    return png.isEmpty() ? 1 : writeFile(path, png);
}

// The sizes Windows shows a program's icon at, each image stored as PNG, which every Windows
// since Vista reads in an icon file.
int writeIcon(const QString &path, const QString &folder)
{
    QSvgRenderer renderer(folder + QLatin1Char('/') + QLatin1String(windowIcon.file));
    if (!renderer.isValid())
        return 1;
    const int sizes[] = {16, 24, 32, 48, 64, 256};
    QList<QByteArray> images;
    for (const int size : sizes) {
        images.append(iconPng(renderer, size));
        if (images.last().isEmpty())
            return 1;
    }
    QByteArray icon;
    const auto add16 = [&icon](quint16 value) {
        icon.append(char(value & 0xFF)).append(char(value >> 8));
    };
    const auto add32 = [&add16](quint32 value) {
        add16(quint16(value & 0xFFFF));
        add16(quint16(value >> 16));
    };
    add16(0); // reserved
    add16(1); // an icon, not a cursor
    add16(quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = sizes[i];
        icon.append(char(size < 256 ? size : 0)).append(char(size < 256 ? size : 0)); // 0: 256
        icon.append(char(0)).append(char(0)); // no palette, reserved
        add16(1);                             // planes
        add16(32);                            // bits per pixel
        add32(quint32(images[i].size()));
        add32(offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        icon.append(image);
    return writeFile(path, icon);
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--icon")
        return writeIcon(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 5 && QByteArray(argv[1]) == "--png") {
        bool number = false;
        const int size = QByteArray(argv[2]).toInt(&number);
        // Bounded, so that a slip of the build cannot ask for gigabytes of pixels.
        if (!number || size < 1 || size > 1024)
            return 2;
        return writePng(QString::fromLocal8Bit(argv[3]), size, QString::fromLocal8Bit(argv[4]));
    }
    if (argc != 3)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&file);
    out << "// Made by bakeartwork from the SVG files at build time.\n"
           "#include \"gui/bakedartwork.h\"\n\n#include <iterator>\n\n"
           "namespace virbo {\nnamespace {\n";
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (std::size_t i = 0; i < bakedArtwork.size(); ++i) {
        const BakedArtwork &artwork = bakedArtwork[i];
        QSvgRenderer renderer(folder + QLatin1Char('/') + QLatin1String(artwork.file));
        if (!renderer.isValid())
            return 1;
        QImage image = draw(renderer, artwork.size, artwork.drawnAt);
        // As QIcon's own engine scales an icon's picture down: the same pixels, once.
        if (image.size() != artwork.pixels())
            image = image.scaled(artwork.pixels(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (artwork.plain)
            writePlain(out, i, image);
        else
            writePacked(out, i, image);
    }
    out << "} // namespace\n\nBakedData bakedData(std::size_t index)\n{\n"
           "    static const BakedData all[] = {";
    for (std::size_t i = 0; i < bakedArtwork.size(); ++i)
        out << "\n        {pixels" << i << ", sizeof pixels" << i << "},";
    out << "\n    };\n"
           "    static_assert(std::size(all) == bakedArtwork.size());\n"
           "    return index < std::size(all) ? all[index] : BakedData{};\n}\n"
           "} // namespace virbo\n";
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
