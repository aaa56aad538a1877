#pragma once

#include "common/exercisewindow.h"

// The noun-ending gap text.
class Gyx6 : public ExerciseWindow
{
public:
    Gyx6(AppState &state, Toolkit &toolkit, Navigator &navigator);
};
