#pragma once

#include "common/exercisewindow.h"

// The verb gap text with a chosen subject.
class Gyx5 : public ExerciseWindow
{
public:
    Gyx5(AppState &state, Toolkit &toolkit, Navigator &navigator);
};
