#include "bakedartwork.h"

#include <QImage>

namespace virbo {

QPixmap bakedPixmap(Baked which)
{
    const BakedArtwork &artwork = baked(which);
    const QImage image(reinterpret_cast<const uchar *>(bakedPixels(which)), artwork.width,
                       artwork.height, artwork.width * 4, QImage::Format_ARGB32_Premultiplied);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(artwork.ratio);
    return pixmap;
}

} // namespace virbo
