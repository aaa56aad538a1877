#include "tidyanswer.h"

#include "normalise.h"

namespace virbo {

TidiedAnswer tidyAnswer(const QString &typed)
{
    using Kind = TidiedAnswer::Reminder::Kind;
    // From what is judged, so a character that draws nothing at the end neither hides the full
    // stop nor gets one after it.
    const QString squeezed = squeezeSpaces(prepareAnswer(typed));
    const NormalisedText fullStop = checkFullStop(squeezed);
    const NormalisedText capital = checkCapital(fullStop.text);
    TidiedAnswer tidied{capital.text, {}};
    if (fullStop.warn)
        tidied.reminders.append({Kind::FullStop, squeezed, fullStop.text});
    if (capital.warn)
        tidied.reminders.append({Kind::Capital, capital.text, capital.text});
    return tidied;
}

} // namespace virbo
