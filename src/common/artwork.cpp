#include "artwork.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace virbo {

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
        // One size, drawn once; smaller ones are scaled from it.
        QPixmap pixmap(48, 48);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        artwork(QStringLiteral("telephone.svg"))->render(&painter);
        painter.end();
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace virbo
