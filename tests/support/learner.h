#pragma once

#include <QString>

#include <optional>

class QPushButton;
class QWidget;

namespace virbo {

class RecordingToolkit;

// What a learner does through the windows, shared by the tests and the benchmarks.

// The enabled button of the window captioned `caption` (its access key left out).
QPushButton *buttonCaptioned(QWidget *window, const QString &caption);

// Clicks the window's Solution button; the answer its message gave (which may be empty), or
// nothing when it showed none. The focus is where Solution left it.
std::optional<QString> askSolution(QWidget *window, RecordingToolkit &toolkit);

// Key presses carrying any text, as a keyboard layout or an input method delivers them
// (QTest::keyClicks takes ASCII only).
void typeText(QWidget *widget, const QString &text);

} // namespace virbo
