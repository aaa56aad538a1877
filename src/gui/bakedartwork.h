#pragma once

#include <QSize>
#include <QtGlobal>

#include <array>
#include <cstddef>

class QImage;
class QString;

namespace virbo {

// Every picture the windows show, drawn from its SVG at build time (bakeartwork) at the size it
// is shown at and at each ratio of device to logical pixels that screens use, so that the
// program needs no SVG renderer. This header needs QtCore only: the tool and the tests read it.

inline constexpr std::array<qreal, 5> screenRatios{1, 1.25, 1.5, 2, 3};

// A picture as a window shows it: its SVG, stretched to a box of this many logical pixels,
// and baked at every screen ratio from leastRatio up, and at 1, where the bake is the drawing at
// leastRatio scaled down as an icon of that drawing would scale it.
struct ShownPicture
{
    const char *file;
    QSize size;
    qreal leastRatio = 1;
    bool atStartUp = false; // kept unpacked at 1 and at its least ratio: start-up unpacks nothing
};

// The window icon, one size for the window system to scale from.
inline constexpr ShownPicture windowIcon{"telephone.svg", {48, 48}, 1, true};
// The menu's buttons. Below 2 their icon scales the 2x hand down, as the menu always showed it;
// at 1, the start on most screens, that is done at build time.
inline constexpr ShownPicture menuHand{"hand.svg", {73, 34}, 2, true};

// clang-format off
inline constexpr std::array<ShownPicture, 13> shownPictures{{
    windowIcon,
    menuHand,
    {"corner.svg",  {32, 32}}, // exercises 2 to 4, behind Start
    {"person0.svg", {40, 41}}, // exercise 3, inside a border of one pixel
    {"person1.svg", {40, 41}},
    {"person2.svg", {40, 41}},
    {"person3.svg", {40, 41}},
    {"person4.svg", {40, 41}},
    {"person5.svg", {40, 41}},
    {"logo1.svg",   {33, 33}}, // the About box
    {"logo2.svg",   {33, 33}},
    {"logo3.svg",   {33, 33}},
    {"notepad.svg", {24, 24}},
}};
// clang-format on

constexpr int ceilTimes(int length, qreal ratio)
{
    const qreal scaled = length * ratio;
    const int whole = int(scaled);
    return whole < scaled ? whole + 1 : whole;
}

// One picture at one ratio: every device pixel the SVG touches when drawn into its box.
struct BakedArtwork
{
    const char *file = nullptr;
    QSize size;
    qreal ratio = 1;
    bool plain = false; // stored as it is drawn; the others are packed with qCompress
    // The SVG's drawing, scaled down to pixels() where larger; every entry sets it: clang 14
    // (the browser build's) cannot make a constant of a default that reads another member.
    qreal drawnAt = 1;

    constexpr QSize pixels() const
    {
        return QSize(ceilTimes(size.width(), ratio), ceilTimes(size.height(), ratio));
    }
};

constexpr bool bakedAt(const ShownPicture &picture, qreal ratio)
{
    return ratio >= picture.leastRatio || ratio == 1;
}

constexpr std::size_t bakedCount()
{
    std::size_t count = 0;
    for (const ShownPicture &picture : shownPictures)
        for (qreal ratio : screenRatios)
            count += bakedAt(picture, ratio);
    return count;
}

inline constexpr std::array<BakedArtwork, bakedCount()> bakedArtwork = [] {
    std::array<BakedArtwork, bakedCount()> all{};
    std::size_t next = 0;
    for (const ShownPicture &picture : shownPictures) {
        for (qreal ratio : screenRatios) {
            if (bakedAt(picture, ratio))
                all[next++] = {picture.file, picture.size, ratio,
                               picture.atStartUp && (ratio == 1 || ratio == picture.leastRatio),
                               ratio < picture.leastRatio ? picture.leastRatio : ratio};
        }
    }
    return all;
}();

// The stored pixels of bakedArtwork[index]: premultiplied ARGB, one word a pixel, row by row;
// plain as native words, packed as little-endian ones. Made by bakeartwork.
struct BakedData
{
    const void *bytes = nullptr;
    qsizetype size = 0;
};
BakedData bakedData(std::size_t index);

// The picture file baked for a box of size logical pixels at ratio, or none.
const BakedArtwork *findBaked(const QString &file, QSize size, qreal ratio);
// The file's bake that scales best to device pixels: the smallest that covers them, else the
// largest; none if the file has no bake.
const BakedArtwork *nearestBaked(const QString &file, QSize pixels);

// The pixels of one entry of bakedArtwork, with its ratio set; unpacked once and kept. Null
// if they cannot be had.
QImage bakedImage(const BakedArtwork &artwork);

} // namespace virbo
