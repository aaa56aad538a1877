#pragma once

#include <QPixmap>
#include <QtGlobal>

#include <array>

namespace virbo {

// The pictures of the first windows, drawn from their SVG at build time (bakeartwork), so
// that start-up renders no SVG and loads no image plugin. Each is baked at the one size it is
// shown at, in device pixels.
enum class Baked { Telephone, Hand };

struct BakedArtwork
{
    const char *file;
    int width;
    int height;
    int ratio; // device pixels per logical pixel
};

inline constexpr std::array<BakedArtwork, 2> bakedArtwork{{
    {"telephone.svg", 48, 48, 1},
    {"hand.svg", 146, 68, 2},
}};

constexpr const BakedArtwork &baked(Baked which)
{
    return bakedArtwork[std::size_t(which)];
}

// Premultiplied ARGB, one word a pixel, row by row; made by bakeartwork.
const quint32 *bakedPixels(Baked which);

QPixmap bakedPixmap(Baked which);

} // namespace virbo
