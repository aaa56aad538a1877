#pragma once

#include "common/exercisewindow.h"

// The -val/-vel window.
class Gyx1 : public ExerciseWindow
{
public:
    Gyx1(AppState &state, Toolkit &toolkit, Navigator &navigator);
};
