#pragma once

#include <QPalette>

#include <functional>

namespace virbo {

// Whether the learner has asked the system for high contrast: Windows' high-contrast mode;
// on Linux GNOME's high-contrast setting (read through the desktop portal) or a high-contrast
// GTK theme. A setting that cannot be read counts as off.
bool systemAsksHighContrast();

// The system's colours for high contrast, as a palette to set on the application: Windows'
// own, with its greyed text; where the system gives Qt none (GNOME), black on white, or white on
// black for an inverse theme or where the system's palette is dark.
QPalette systemHighContrastColours();

// Tests answer in the system's place; an empty function gives the system's answer back.
void setHighContrastProbe(std::function<bool()> probe);

} // namespace virbo
