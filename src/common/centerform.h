#pragma once

class QWidget;
class Toolkit;

// Moves the window to the middle of the screen; its size stays.
void CenterForm(QWidget &window, Toolkit &toolkit);
