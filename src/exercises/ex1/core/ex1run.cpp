#include "ex1run.h"

#include "core/checked.h"
#include "core/messages.h"
#include "core/normalise.h"
#include "core/randomdraw.h"

#include <stdexcept>
#include <utility>

namespace virbo {

namespace {
const QString accomplishedText =
    QStringLiteral("You have accomplished the exercice. Congratulations.");
} // namespace

Ex1Run::Ex1Run(RandomDraw &dice) : draw(dice)
{
    BaseWordList(ex1BaseWords);
    AnswerList(ex1Answers);
}

// The draw comes first, so that a draw that fails leaves the run as it was.
void Ex1Run::pick(Shown &shown)
{
    QList<int> unasked;
    for (int n = 1; n <= ex1ItemCount; ++n)
        if (!ex1BaseWords[n].isEmpty())
            unasked.append(n);
    const int drawn = draw.drawFrom(unasked);
    if (!unasked.contains(drawn))
        throw std::out_of_range("the draw named an item not offered");
    itemIndex_ = drawn;
    shown.baseWord = std::exchange(ex1BaseWords[drawn], QString());
    shown.focus = Focus::EndingField;
}

Ex1Run::Shown Ex1Run::start()
{
    if (!startOpen())
        return {};
    Shown shown{.clearLog = state_ == RunState::Finished};
    pick(shown);
    state_ = RunState::Asking;
    return shown;
}

Ex1Run::Shown Ex1Run::next(const QString &baseWord, const QString &ending)
{
    if (!answerable())
        return {};
    // Each field on its own: an accent at the start of the ending does not join the base
    // word's last letter, and does not look as if it did.
    const QString preparedBase = prepareAnswer(baseWord);
    const QString preparedEnding = prepareAnswer(ending);
    if (trimSpaces(preparedBase) + trimSpaces(preparedEnding) == checkedAt(ex1Answers, itemIndex_))
        return rightAnswer(preparedBase, preparedEnding);
    return wrongAnswer();
}

Ex1Run::Shown Ex1Run::rightAnswer(const QString &baseWord, const QString &ending)
{
    // The base word goes in as prepared: the check ignored its outer spaces, the log keeps
    // them.
    Shown shown{.logEntry = baseWord + trimSpaces(ending) + ex1LogSeparator, .emptyFields = true};
    if (doneCount_ + 1 < ex1ItemCount) {
        pick(shown);
        ++doneCount_;
        return shown;
    }
    shown.message = Message{MessageIcon::Information, accomplishedText};
    shown.focus = Focus::StartButton;
    state_ = RunState::Finished;
    hasEnded_ = true;
    BaseWordList(ex1BaseWords);
    doneCount_ = 0;
    return shown;
}

Ex1Run::Shown Ex1Run::wrongAnswer()
{
    return {.message = Message{MessageIcon::Stop, tryAgainMessage(), true}, .emptyEnding = true};
}

Ex1Run::Shown Ex1Run::solution() const
{
    if (!answerable())
        return {};
    return {.message = Message{MessageIcon::Exclamation,
                               solutionMessage(checkedAt(ex1Answers, itemIndex_))},
            .focus = Focus::BaseWordField};
}

} // namespace virbo
