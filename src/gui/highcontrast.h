#pragma once

#include <functional>

namespace virbo {

// Whether the learner has asked the system for high contrast: Windows' high-contrast mode;
// on Linux GNOME's high-contrast setting (read through the desktop portal) or a high-contrast
// GTK theme. A setting that cannot be read counts as off.
bool systemAsksHighContrast();

// Tests answer in the system's place; an empty function gives the system's answer back.
void setHighContrastProbe(std::function<bool()> probe);

} // namespace virbo
