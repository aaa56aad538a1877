#include "picture.h"

#include "bakedartwork.h"
#include "look.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace virbo {

Picture::Picture(QWidget *parent, const char *name, const QString &accessibleName,
                 const QString &artworkName)
    : QWidget(parent), shown(artworkName)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
}

void Picture::setArtwork(const QString &artworkName)
{
    shown = artworkName;
    update();
}

void Picture::setBorder(bool on)
{
    border = on;
    update();
}

QRect Picture::artworkBox() const
{
    return border ? rect().adjusted(1, 1, -1, -1) : rect();
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (border) {
        painter.setPen(highContrastLook() ? palette().color(QPalette::WindowText)
                                          : QColor(0x40, 0x40, 0x40));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (shown.isEmpty())
        return;
    const QRect box = artworkBox();
    // The pixels go to where the painter draws, which is not this widget when it is rendered
    // into an image.
    const QPaintDevice *target =
        painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = target ? target->devicePixelRatio() : devicePixelRatio();
    if (const BakedArtwork *exact = findBaked(shown, box.size(), ratio)) {
        painter.drawImage(box.topLeft(), bakedImage(*exact));
        return;
    }
    // A box or a ratio nothing was baked for: the nearest bake, scaled.
    if (const BakedArtwork *nearest = nearestBaked(shown, box.size() * ratio)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(box), bakedImage(*nearest),
                          QRectF(QPointF(), QSizeF(nearest->size) * nearest->ratio));
    }
}

void Picture::makePressable()
{
    setFocusPolicy(Qt::TabFocus);
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (pressable() && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace virbo
