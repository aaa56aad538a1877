#include "changedgap.h"

#include "common/normalise.h"

#include <utility>

namespace virbo {

GapVerdict judgeChangedGap(bool &answerChanged, const QString &typed, const QString &expected)
{
    if (!std::exchange(answerChanged, false))
        return GapVerdict::Unjudged;
    return answerMatches(typed, expected) ? GapVerdict::Right : GapVerdict::Wrong;
}

} // namespace virbo
