#include "artwork.h"

#include "bakedartwork.h"

#include <QHash>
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
    // One size; smaller ones are scaled from it.
    static const QIcon icon(bakedPixmap(Baked::Telephone));
    return icon;
}

} // namespace virbo
