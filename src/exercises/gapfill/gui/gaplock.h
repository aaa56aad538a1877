#pragma once

class QLineEdit;

namespace virbo {

struct GapPalettes;

// Flips `locked`, the field's state, and shows the new one (SwitchField): open is editable black
// 12-point text on the open colour, locked is read-only white text on the locked colour.
void setGapLocked(QLineEdit &field, bool &locked, const GapPalettes &palettes);

} // namespace virbo
