#pragma once

class QLineEdit;
class QPushButton;
class QWidget;

namespace virbo {

// The controls that every exercise window has, reached through its own class's accessors, for
// the tests that go over all windows alike.

// The window's Start button; none for the menu and the About box.
QPushButton *startButtonOf(QWidget *window);

// The field a run's first answer goes in: the ending in exercise 1, the answer field of the
// drill on show, the first gap of a gap text; none for the menu and the About box.
QLineEdit *answerFieldOf(QWidget *window);

} // namespace virbo
