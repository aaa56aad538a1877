#pragma once

#include <QString>

class QLineEdit;

namespace virbo {

class Toolkit;
struct AppState;

// Next's steps on the answer field Text1 of exercises 2 and 4 before the check: the text
// prepared (prepareAnswer), SqueezeSpaces, CheckFullStop and then CheckCapital with their
// reminders. Returns the tidied text, which the field then holds.
QString tidyAnswer(QLineEdit &field, Toolkit &toolkit, const AppState &state);

} // namespace virbo
