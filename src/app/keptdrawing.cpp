#include "keptdrawing.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

#include <cmath>

namespace virbo {

namespace {
bool shiftsByWholePixels(const QTransform &transform)
{
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::round(transform.dx()) &&
           transform.dy() == std::round(transform.dy());
}
} // namespace

bool drawKept(QPainter &painter, const QStyleOption &option, char16_t kind,
              std::initializer_list<quint32> extra, const std::function<void(QPainter &)> &draw,
              const QColor &ground)
{
    if (option.rect.isEmpty() || !shiftsByWholePixels(painter.deviceTransform()) ||
        !shiftsByWholePixels(painter.worldTransform()) || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const qreal ratio = painter.device()->devicePixelRatio();
    // Every input of the drawing, as raw code units: cheap to build, and never two pictures
    // alike.
    QString key(1, QChar(kind));
    key.reserve(16 + 2 * qsizetype(extra.size()) +
                3 * QPalette::NColorGroups * QPalette::NColorRoles);
    const auto add = [&key](quint32 word) {
        key.append(QChar(char16_t(word >> 16))).append(QChar(char16_t(word & 0xFFFF)));
    };
    add(quint32(option.state));
    add(quint32(option.direction));
    add(quint32(option.rect.width()));
    add(quint32(option.rect.height()));
    add(quint32(ratio * 1000));
    add(quint32(option.palette.currentColorGroup()));
    add(ground.isValid() ? ground.rgba() : 0);
    for (quint32 word : extra)
        add(word);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &brush =
                option.palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return false;
            key.append(QChar(char16_t(brush.style())));
            add(brush.color().rgba());
        }
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        // Drawn as Qt's styles draw into their own cache: at the origin of a clear image.
        QImage image(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(ground.isValid() ? ground : QColor(Qt::transparent));
        QPainter imagePainter(&image);
        imagePainter.translate(-option.rect.topLeft());
        draw(imagePainter);
        imagePainter.end();
        picture = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(option.rect.topLeft(), picture);
    return true;
}

} // namespace virbo
