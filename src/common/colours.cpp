#include "colours.h"

void InitColours(GapPalettes &palettes)
{
    palettes.editable = {{QStringLiteral("a"), QStringLiteral("&Hcceecc")},
                         {QStringLiteral("al"), QStringLiteral("&Hbbc0ff")},
                         {QStringLiteral("t"), QStringLiteral("&Hc0eeff")},
                         {QStringLiteral("h"), QStringLiteral("&Hbbccdd")}};
    palettes.locked = {{QStringLiteral("a"), QStringLiteral("&H00aa00")},
                       {QStringLiteral("al"), QStringLiteral("&H0000ff")},
                       {QStringLiteral("t"), QStringLiteral("&H10BBFF")},
                       {QStringLiteral("h"), QStringLiteral("&H7799cc")}};
}

std::optional<std::uint32_t> rgbFromColourText(const QString &text)
{
    if (!text.startsWith(QLatin1String("&H")) || text.size() != 8)
        return std::nullopt;
    bool ok = false;
    const std::uint32_t bgr = text.mid(2).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    const std::uint32_t blue = (bgr >> 16) & 0xff, green = (bgr >> 8) & 0xff, red = bgr & 0xff;
    return (red << 16) | (green << 8) | blue;
}
