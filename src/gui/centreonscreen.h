#pragma once

#include <QRect>

class QWidget;

namespace virbo {

class Toolkit;

// Moves the window to the middle of the screen; its size stays (CenterForm).
void centreOnScreen(QWidget &window, Toolkit &toolkit);

// Notes that the window now stands where it is centred in the area.
void noteCentred(QWidget &window, const QRect &area);
// The area the window was last centred in, while it still stands where that put it; empty
// once the learner has moved it.
QRect centredIn(const QWidget &window);

} // namespace virbo
