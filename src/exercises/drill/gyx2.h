#pragma once

#include "common/exercisewindow.h"

// The question-drill window of exercises 2, 3 and 4.
class Gyx2 : public ExerciseWindow
{
public:
    Gyx2(AppState &state, Toolkit &toolkit, Navigator &navigator);
};
