#pragma once

#include <QString>

class QLineEdit;

namespace virbo {

struct GapPalettes;

// Opens a locked field (black 12-point text on the scheme's open colour) or locks an open
// one (white text on the scheme's locked colour). An unknown scheme code leaves the
// background as it was.
void SwitchField(QLineEdit &field, const GapPalettes &palettes, const QString &schemeCode);

} // namespace virbo
