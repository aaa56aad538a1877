#pragma once

class QWidget;

namespace virbo {

class Toolkit;

// Moves the window to the middle of the screen; its size stays.
void CenterForm(QWidget &window, Toolkit &toolkit);

} // namespace virbo
