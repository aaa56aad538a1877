#pragma once

class QWidget;

namespace virbo {

// How a window asks for another one; the shell answers. Windows never create each other.
class Navigator
{
public:
    virtual ~Navigator() = default;
    // Opens the target window, then closes `from`.
    virtual void goToExercise(int exercise, QWidget *from) = 0;
    // Opens the menu (its load runs) with the focus on the button of `exerciseLeft`, the
    // exercise `from` ran, then closes `from`.
    virtual void backToMenu(QWidget *from, int exerciseLeft) = 0;
    // Every window closes at once, nothing asks.
    virtual void endProgram() = 0;
};

} // namespace virbo
