#include "palettes.h"

namespace virbo {

namespace {
struct RoleColours
{
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Active and inactive alike.
// clang-format off
constexpr RoleColours light[] = {
    {QPalette::WindowText,      0xFF000000, 0xFFBEBEBE},
    {QPalette::Button,          0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light,           0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight,        0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark,            0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid,             0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text,            0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText,      0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText,      0xFF000000, 0xFFBEBEBE},
    {QPalette::Base,            0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window,          0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow,          0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight,       0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link,            0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited,     0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase,   0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::NoRole,          0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase,     0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText,     0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// Written for black on white; the other way round every colour is turned over.
constexpr RoleColours contrast[] = {
    {QPalette::WindowText,      0xFF000000, 0xFF4D4D4D},
    {QPalette::Button,          0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Light,           0xFF000000, 0xFF4D4D4D},
    {QPalette::Midlight,        0xFF000000, 0xFF4D4D4D},
    {QPalette::Dark,            0xFF000000, 0xFF4D4D4D},
    {QPalette::Mid,             0xFF000000, 0xFF4D4D4D},
    {QPalette::Text,            0xFF000000, 0xFF4D4D4D},
    {QPalette::BrightText,      0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText,      0xFF000000, 0xFF4D4D4D},
    {QPalette::Base,            0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Window,          0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Shadow,          0xFF000000, 0xFF4D4D4D},
    {QPalette::Highlight,       0xFF00007F, 0xFF4D4D4D},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link,            0xFF00007F, 0xFF4D4D4D},
    {QPalette::LinkVisited,     0xFF5F005F, 0xFF4D4D4D},
    {QPalette::AlternateBase,   0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::NoRole,          0xFF000000, 0xFF000000},
    {QPalette::ToolTipBase,     0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ToolTipText,     0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0xFF4D4D4D, 0xFF4D4D4D},
};
// clang-format on

template <std::size_t N> QPalette paletteOf(const RoleColours (&roles)[N], bool turnedOver)
{
    const auto colour = [turnedOver](QRgb rgb) {
        return turnedOver ? QColor::fromRgba((rgb & 0xFF000000) | (~rgb & 0x00FFFFFF))
                          : QColor::fromRgba(rgb);
    };
    QPalette palette;
    for (const RoleColours &entry : roles) {
        for (auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, entry.role, colour(entry.normal));
        palette.setColor(QPalette::Disabled, entry.role, colour(entry.disabled));
    }
    return palette;
}
} // namespace

QPalette lightPalette()
{
    return paletteOf(light, false);
}

QPalette highContrastPalette(bool lightOnDark)
{
    return paletteOf(contrast, lightOnDark);
}

} // namespace virbo
