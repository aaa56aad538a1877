#include "picture.h"

#include "artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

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

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRectF box = rect();
    if (border) {
        painter.setPen(QColor(0x40, 0x40, 0x40));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        box = rect().adjusted(1, 1, -1, -1);
    }
    if (!shown.isEmpty())
        artwork(shown)->render(&painter, box);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace virbo
