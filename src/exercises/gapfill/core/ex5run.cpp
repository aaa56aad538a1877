#include "ex5run.h"

#include "core/checked.h"
#include "core/messages.h"
#include "core/normalise.h"

#include <utility>

namespace virbo {

namespace {
const QString completedText = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
} // namespace

Ex5Run::Ex5Run(QString wrongText) : GapRun(ex5GapCount, true), msgWrong(std::move(wrongText)) {}

GapStep Ex5Run::chooseSubject(const QString &comboText)
{
    for (int subject = 0; subject < ex5SubjectCount; ++subject)
        if (comboText == QString::fromUtf8(ex5Subjects[subject]))
            subjectNo_ = subject;
    startOpen_ = true;
    GapStep step;
    step.buttonsChanged = true;
    step.focus = GapStep::Focus::StartButton;
    return step;
}

GapStep Ex5Run::start()
{
    allista(ex5StartTexts);
    ige3lista(ex5AnswersThey);
    ige1lista(ex5AnswersWe);
    ige1blista(ex5AnswersYou);
    GapStep step = openRun();
    startOpen_ = false;
    step.reopened = QList<QString>(ex5StartTexts.begin(), ex5StartTexts.end());
    step.wording = subjectNo_;
    return step;
}

void Ex5Run::gapGotFocus(int gap)
{
    setCurrentGap(gap);
}

GapStep Ex5Run::check(const QString &typed)
{
    GapStep step;
    step.squeezed = {currentGap(), squeezeSpaces(prepareAnswer(typed))};
    if (gapLocked(currentGap()))
        moveToNextOpenGap(step);
    else if (answerMatches(step.squeezed->text, expectedAnswer()))
        acceptAnswer(step);
    else
        refuseAnswer(step);
    return step;
}

GapStep Ex5Run::showSolution() const
{
    GapStep step;
    if (gapLocked(currentGap()))
        return step;
    step.message = {MessageIcon::Exclamation, solutionMessage(expectedAnswer())};
    step.focusOnGap(currentGap());
    return step;
}

const QString &Ex5Run::expectedAnswer() const
{
    const std::array<const Ex5GapTexts *, ex5SubjectCount> answers{&ex5AnswersThey, &ex5AnswersWe,
                                                                   &ex5AnswersYou};
    return checkedAt(*checkedAt(answers, subjectNo_), currentGap());
}

void Ex5Run::acceptAnswer(GapStep &step)
{
    if (!lockCurrentGap(step)) {
        moveToNextOpenGap(step);
        return;
    }
    startOpen_ = true;
    step.message = {MessageIcon::Stop, completedText};
}

void Ex5Run::refuseAnswer(GapStep &step) const
{
    step.message = {MessageIcon::Exclamation, msgWrong, true};
    step.focusOnGap(currentGap());
}

void Ex5Run::moveToNextOpenGap(GapStep &step)
{
    const std::optional<int> next = nextOpenGap(currentGap());
    if (!next)
        return;
    setCurrentGap(*next);
    step.focusOnGap(*next);
}

} // namespace virbo
