#include "tidyanswer.h"

#include "core/normalise.h"
#include "gui/fieldchecks.h"

#include <QLineEdit>

namespace virbo {

QString tidyAnswer(QLineEdit &field, Toolkit &toolkit, const AppState &state)
{
    // The steps rewrite the field anyway: they start from what is judged, so a character that
    // draws nothing at the end neither hides the full stop nor gets one after it.
    if (const QString prepared = prepareAnswer(field.text()); prepared != field.text())
        field.setText(prepared);
    SqueezeSpaces(field);
    CheckFullStop(field, toolkit, state);
    CheckCapital(field, toolkit, state);
    return field.text();
}

} // namespace virbo
