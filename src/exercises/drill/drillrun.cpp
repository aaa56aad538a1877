#include "drillrun.h"

#include "alak.h"

#include "common/checked.h"
#include "common/normalise.h"

#include <array>
#include <stdexcept>

namespace {
// By exercise 2, 3, 4; in each, the normal variant first, then Plus.
constexpr std::array<std::array<RunPlan, 2>, 3> plans{{
    {{{8, 0, 7}, {22, 0, 21}}},
    {{{10, 0, 9}, {50, 0, 49}}},
    {{{9, 0, 8}, {19, 0, 18}}},
}};
} // namespace

RunPlan runPlan(int exerciseMode, int plusMode)
{
    return checkedAt(checkedAt(plans, exerciseMode - 2LL), plusMode);
}

RunPlan DrillRun::prepare(int exerciseMode)
{
    const RunPlan plan = runPlan(exerciseMode, plusMode);
    switch (exerciseMode) {
    case 2:
        kerdlista(ex2Questions);
        kulcslista(ex2Answers);
        felel(ex2KeyWords);
        break;
    case 3:
        haromalista(gapBefore);
        haromblista(gapAfter);
        haromklista(fixedAnswers);
        haromiglista(verbList);
        break;
    case 4:
        kilista(speakers);
        kerd4lista(sayVerbs);
        ReportedList(reportedSentences);
        DirectList(directSentences);
        break;
    default:
        throw std::out_of_range("no material for this exercise");
    }
    itemCount = plan.itemCount;
    return plan;
}

QList<QString> &DrillRun::marks(int exerciseMode)
{
    switch (exerciseMode) {
    case 2:
        return ex2Questions;
    case 3:
        return verbList;
    case 4:
        return sayVerbs;
    default:
        throw std::out_of_range("no material for this exercise");
    }
}

QList<int> DrillRun::unasked(int exerciseMode, int lo, int hi)
{
    const QList<QString> &used = marks(exerciseMode);
    QList<int> items;
    for (int i = lo; i <= hi; ++i)
        if (!checkedAt(used, i).isEmpty())
            items.append(i);
    return items;
}

bool DrillRun::isRight(int exerciseMode, const QString &answer)
{
    return answerMatches(answer, expectedAnswer(exerciseMode));
}

QString DrillRun::expectedAnswer(int exerciseMode)
{
    switch (exerciseMode) {
    case 2:
        return checkedAt(ex2Answers, itemIndex);
    case 3:
        if (plusMode == 0)
            return checkedAt(fixedAnswers, itemIndex);
        // Until a Plus item has drawn a person (Plus pressed during a normal run), the
        // ending stays as it was.
        if (personNo >= 1 && personNo <= 5)
            ending = alak(verbList, itemIndex, personNo);
        return checkedAt(verbList, itemIndex) + ending;
    case 4:
        return checkedAt(reportedSentences, itemIndex);
    default:
        throw std::out_of_range("no material for this exercise");
    }
}
