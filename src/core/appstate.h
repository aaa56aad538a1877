#pragma once

#include "colours.h"

#include <QString>

namespace virbo {

// Application-wide state, owned by main and handed to every window by const reference. It is
// set up once, as it is made: the shared texts and the gap colours.
struct AppState
{
    AppState();

    QString msgTitle;
    QString msgWrong;
    QString msgCapital;
    QString msgFullStop;
    GapPalettes palettes;
};

} // namespace virbo
