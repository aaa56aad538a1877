#pragma once

class QLineEdit;

namespace virbo {

class Toolkit;
struct AppState;

// Next's steps on the answer field Text1 before the check: SqueezeSpaces, and in exercises 2
// and 4 CheckFullStop and then CheckCapital with their reminders.
void tidyAnswer(QLineEdit &field, int exerciseMode, Toolkit &toolkit, const AppState &state);

} // namespace virbo
