#include "ex6run.h"

#include "core/checked.h"
#include "core/messages.h"
#include "core/normalise.h"

#include <utility>

namespace virbo {

Ex6Run::Ex6Run() : GapRun(ex6GapCount, false)
{
    StartTextList(ex6StartTexts);
    AnswerList(ex6Answers);
}

const QString &Ex6Run::expectedAnswer() const
{
    return checkedAt(ex6Answers, currentGap());
}

void Ex6Run::textChanged()
{
    if (running())
        answerChanged_ = true;
}

GapStep Ex6Run::start()
{
    const bool restart = state() == RunState::Finished;
    GapStep step = openRun();
    answerChanged_ = false;
    if (restart) {
        StartTextList(ex6StartTexts);
        step.reopened = QList<QString>(ex6StartTexts.begin(), ex6StartTexts.end());
    }
    return step;
}

bool Ex6Run::gapGotFocus(int gap)
{
    requireGap(gap);
    if (!running())
        return false;
    setCurrentGap(gap);
    return true;
}

GapStep Ex6Run::check(const QString &typed, bool focusInGap)
{
    GapStep step;
    // The mark goes first, so that a message box taking the focus cannot judge the gap again.
    // A locked gap has been counted once already.
    if (!std::exchange(answerChanged_, false) || gapLocked(currentGap()))
        return step;
    if (answerMatches(prepareAnswer(typed), expectedAnswer()))
        rightAnswer(step, focusInGap);
    else
        wrongAnswer(step);
    return step;
}

std::optional<int> Ex6Run::catcherGotFocus() const
{
    // Round from the last gap: the lowest open one, none once every gap is locked.
    return nextOpenGap(gapCount() - 1);
}

std::optional<Message> Ex6Run::showForm() const
{
    if (!running())
        return std::nullopt;
    return Message{MessageIcon::Information,
                   QStringLiteral("The correct form is:  ") + expectedAnswer()};
}

GapStep Ex6Run::solution() const
{
    GapStep step;
    if (!running())
        return step;
    step.message = {MessageIcon::Exclamation, solutionMessage(expectedAnswer())};
    if (const std::optional<int> gap = openCurrentGap())
        step.focusOnGap(*gap);
    return step;
}

void Ex6Run::rightAnswer(GapStep &step, bool focusInGap)
{
    if (lockCurrentGap(step)) {
        step.message = {MessageIcon::Information,
                        QStringLiteral("You have accomplished the exercise. Congratulations!")};
        return;
    }
    // A gap that had the focus hands it on along the tab order: to the next open gap, or
    // through the focus catcher after the last one to the lowest.
    if (!focusInGap)
        return;
    if (const std::optional<int> next = nextOpenGap(currentGap())) {
        setCurrentGap(*next);
        step.focusOnGap(*next);
    }
}

void Ex6Run::wrongAnswer(GapStep &step)
{
    step.message = {MessageIcon::Stop, tryAgainMessage(), true};
}

} // namespace virbo
