#pragma once

#include "colours.h"

#include <QString>

namespace virbo {

// Application-wide state, owned by main and handed to every window by reference.
struct AppState
{
    int exerciseMode = 0; // 2, 3 or 4: the exercise gyx2 runs when it opens
    QString msgTitle;
    QString msgWrong;
    QString msgCapital;
    QString msgFullStop;
    GapPalettes palettes;
};

} // namespace virbo
