#include "drillrun.h"

#include "exercises/drill/core/alak.h"

#include "core/checked.h"
#include "core/normalise.h"
#include "core/randomdraw.h"

#include <array>
#include <stdexcept>

namespace virbo {

namespace {
// By exercise 2, 3, 4; in each, the normal variant first, then Plus.
constexpr std::array<std::array<RunPlan, 2>, 3> plans{{
    {{{8, 0, 7}, {22, 0, 21}}},
    {{{10, 0, 9}, {50, 0, 49}}},
    {{{9, 0, 8}, {19, 0, 18}}},
}};

[[noreturn]] void noMaterial()
{
    throw std::out_of_range("no material for this exercise");
}
} // namespace

RunPlan runPlan(int exerciseMode, int plusMode)
{
    return checkedAt(checkedAt(plans, exerciseMode - 2LL), plusMode);
}

DrillRun::DrillRun(int exerciseMode, RandomDraw &dice) : draw(dice), exerciseMode_(exerciseMode) {}

void DrillRun::start()
{
    const RunPlan plan = runPlan(exerciseMode_, plusMode_);
    switch (exerciseMode_) {
    case 2:
        kerdlista(ex2Questions_);
        kulcslista(ex2Answers);
        felel(ex2KeyWords_);
        break;
    case 3:
        haromalista(gapBefore_);
        haromblista(gapAfter_);
        haromklista(fixedAnswers);
        haromiglista(verbList_);
        break;
    case 4:
        kilista(speakers_);
        kerd4lista(sayVerbs_);
        ReportedList(reportedSentences);
        DirectList(directSentences_);
        break;
    default:
        noMaterial();
    }
    itemCount_ = plan.itemCount;
    asked.clear();
    state_ = RunState::Asking;
    // Label1 comes back with a normal run of exercise 3 only.
    if (exerciseMode_ == 3 && plusMode_ == 0)
        plusHint = true;
}

DrillRun::Pick DrillRun::pickItem()
{
    if (doneCount_ >= itemCount_) {
        doneCount_ = 0;
        itemCount_ = 0;
        state_ = RunState::Finished;
        hasEnded_ = true;
        return Pick::RunComplete;
    }
    const RunPlan plan = runPlan(exerciseMode_, plusMode_);
    itemIndex_ = draw.drawFrom(unasked(plan.lo, plan.hi));
    if (exerciseMode_ == 3) {
        if (plusMode_ == 1)
            applyPlusTexts(gapBefore_, gapAfter_, itemIndex_);
        ++doneCount_;
        if (plusMode_ == 1)
            randa(1, 5);
        personShown = personPicture();
    }
    return Pick::ItemShown;
}

DrillRun::Accepted DrillRun::rightAnswer(const QString &answer)
{
    const int i = itemIndex_;
    if (exerciseMode_ == 3) {
        Accepted accepted{checkedAt(gapBefore_, i) + trimSpaces(prepareAnswer(answer)) +
                          checkedAt(gapAfter_, i)};
        asked.insert(i);
        // Exercise 3 counts the items shown, so its run ends at the last right answer.
        accepted.endsRun = doneCount_ >= itemCount_;
        return accepted;
    }
    // Past the counted items (after Plus or a change of exercise) the answer ends the run.
    if (i >= itemCount_)
        return Accepted{std::nullopt, true};
    ++doneCount_;
    asked.insert(i);
    return Accepted{trimSpaces(prepareAnswer(answer))};
}

void DrillRun::vege()
{
    doneCount_ = 0;
    state_ = RunState::Finished;
    hasEnded_ = true;
    personShown = -1;
}

void DrillRun::plus()
{
    plusMode_ = 1;
    dropRun();
    plusHint = false;
    personShown = -1;
}

void DrillRun::changeExercise(int exercise)
{
    exerciseMode_ = exercise;
    plusMode_ = 0;
    dropRun();
    changedInPlace = true;
    // Exercise 3 keeps the speaker label and the pictures as they were.
    if (exercise != 3) {
        speakerShown = exercise == 4;
        personShown = -1;
    }
}

// Next stays open on an item already on show, so it can still be answered.
void DrillRun::dropRun()
{
    doneCount_ = 0;
    itemCount_ = 0;
    state_ = answerable() ? RunState::Dropped : RunState::NotStarted;
}

QList<int> DrillRun::unasked(int lo, int hi) const
{
    QList<int> items;
    for (int i = lo; i <= hi; ++i)
        if (!asked.contains(i))
            items.append(i);
    return items;
}

void DrillRun::randa(int lo, int hi)
{
    personNo_ = draw.randomInt(lo, hi);
}

int DrillRun::personPicture() const
{
    if (plusMode_ == 1)
        return personNo_;
    return itemIndex_ >= 0 && itemIndex_ < ex3NormalCount ? fixedPerson(itemIndex_) : -1;
}

DrillRun::View DrillRun::view() const
{
    return View{
        .startOpen = state_ != RunState::Asking,
        .nextOpen = answerable(),
        .restart = hasEnded_,
        .verbFields = exerciseMode_ == 3,
        .plusButton = plusMode_ == 0,
        .plusHint = plusHint,
        .speaker = speakerShown,
        .shortInstruction = changedInPlace,
        .person = personShown,
    };
}

bool DrillRun::isRight(const QString &answer) const
{
    return answerMatches(prepareAnswer(answer), expectedAnswer());
}

QString DrillRun::expectedAnswer() const
{
    switch (exerciseMode_) {
    case 2:
        return checkedAt(ex2Answers, itemIndex_);
    case 3:
        if (plusMode_ == 0)
            return checkedAt(fixedAnswers, itemIndex_);
        // Until a Plus item has drawn a person (Plus pressed during a normal run), no ending
        // has been looked up: the verb as it stands.
        if (personNo_ < 1 || personNo_ > 5)
            return checkedAt(verbList_, itemIndex_);
        return alak(verbList_, itemIndex_, personNo_);
    case 4:
        return checkedAt(reportedSentences, itemIndex_);
    default:
        noMaterial();
    }
}

} // namespace virbo
