#pragma once

#include <QPalette>

namespace virbo {

// The light palette a desktop without a theme of its own gives Qt's Fusion: what the windows'
// fixed colours were chosen beside, and what they are drawn on whatever the system's palette.
QPalette lightPalette();

// Black on white (white on black where `lightOnDark`), for high contrast where the system
// gives Qt no palette of its own for it (GNOME): every text, greyed ones too, at 7:1 or more,
// and a selection that stands apart from both.
QPalette highContrastPalette(bool lightOnDark);

} // namespace virbo
