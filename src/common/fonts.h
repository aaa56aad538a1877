#pragma once

// The layouts name the fonts they were designed with ("MS Sans Serif", "Arial"...); this
// maps those names once to metric-compatible fonts of the machine.
void substituteLayoutFonts();
