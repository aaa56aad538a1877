#pragma once

#include <QString>

class QLineEdit;

namespace virbo {

// What a screen reader says of a gap: "Gap 7 of 16", and ", done" once it is answered.
QString gapName(int number, int count, bool done);

// Gives the gap that name, if it has another.
void nameGap(QLineEdit &gap, int number, int count, bool done);

} // namespace virbo
