// Draws each picture of bakedartwork.h from its SVG as the program would at run time, and
// writes the pixels as a C++ source. Usage: bakeartwork OUT.cpp SVG_FOLDER
#include "common/bakedartwork.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

using namespace virbo;

namespace {
bool draw(const BakedArtwork &artwork, const QString &folder, QImage &image)
{
    QSvgRenderer renderer(folder + QLatin1Char('/') + QLatin1String(artwork.file));
    if (!renderer.isValid())
        return false;
    image = QImage(artwork.width, artwork.height, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(artwork.ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, double(artwork.width) / artwork.ratio,
                                     double(artwork.height) / artwork.ratio));
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&file);
    out << "// Made by bakeartwork from the SVG files at build time.\n"
           "#include \"common/bakedartwork.h\"\n\nnamespace virbo {\nnamespace {\n";
    for (std::size_t i = 0; i < bakedArtwork.size(); ++i) {
        QImage image;
        if (!draw(bakedArtwork[i], QString::fromLocal8Bit(argv[2]), image))
            return 1;
        out << "const quint32 pixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                out << (x % 8 ? " " : "\n    ") << "0x" << Qt::hex << row[x] << Qt::dec << ',';
        }
        out << "\n};\n";
    }
    out << "} // namespace\n\nconst quint32 *bakedPixels(Baked which)\n{\n"
           "    static const quint32 *const all[] = {";
    for (std::size_t i = 0; i < bakedArtwork.size(); ++i)
        out << (i ? ", " : "") << "pixels" << i;
    out << "};\n    return all[std::size_t(which)];\n}\n} // namespace virbo\n";
    out.flush();
    return file.error() == QFile::NoError ? 0 : 1;
}
