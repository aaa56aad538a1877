#include "tidyanswer.h"

#include "common/fieldchecks.h"

namespace virbo {

void tidyAnswer(QLineEdit &field, int exerciseMode, Toolkit &toolkit, const AppState &state)
{
    SqueezeSpaces(field);
    if (exerciseMode != 3) {
        CheckFullStop(field, toolkit, state);
        CheckCapital(field, toolkit, state);
    }
}

} // namespace virbo
