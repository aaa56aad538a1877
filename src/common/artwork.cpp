#include "artwork.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

QSvgRenderer *artwork(const QString &name)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto &renderer = cache[name];
    if (!renderer)
        renderer = std::make_shared<QSvgRenderer>(QStringLiteral(":/") + name);
    return renderer.get();
}

QIcon applicationIcon()
{
    static const QIcon icon = [] {
        QIcon rendered;
        for (int side : {16, 32, 64}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            artwork(QStringLiteral("telephone.svg"))->render(&painter);
            painter.end();
            rendered.addPixmap(pixmap);
        }
        return rendered;
    }();
    return icon;
}
