#pragma once

#include "exercises/gapfill/core/ex6material.h"
#include "exercises/gapfill/core/gaprun.h"

#include <QString>

#include <optional>

namespace virbo {

// Exercise 6's rules without widgets: the gaps' run state, the mark of a changed answer and
// how a run goes from Start to its end. A gap is judged on Enter and when the focus leaves it,
// but only once its text has changed since it was last judged. The window passes what the
// learner typed and where the focus went, and shows the steps.
class Ex6Run : public GapRun
{
public:
    Ex6Run();

    bool answerChanged() const { return answerChanged_; }
    // What the gaps hold when the window opens and at Restart.
    const Ex6GapTexts &startTexts() const { return ex6StartTexts; }
    // What the current gap wants.
    const QString &expectedAnswer() const;

    // A gap's text has changed: during a run that marks it for the check.
    void textChanged();
    // Start: the gaps keep what they hold. Restart after a completed run: every gap open
    // again with its start text. Gap 0 takes the focus.
    GapStep start();
    // A gap takes the focus: during a run it is the current gap from now on, and true. A
    // number outside the text throws in any state.
    bool gapGotFocus(int gap);
    // The check of the current gap's text (as prepareAnswer makes it; the gap keeps what it
    // holds), on Enter or when the focus leaves it for another control of the window.
    // `focusInGap`: the gap still has the focus, which a right answer hands on to the next
    // open gap.
    GapStep check(const QString &typed, bool focusInGap);
    // The focus catcher passes the focus on to the lowest open gap while any is left.
    std::optional<int> catcherGotFocus() const;
    // F1 in a gap: the expected form, during a run only.
    std::optional<Message> showForm() const;
    // Solution, during a run only: the current gap's answer, and the focus back to the gap
    // if it is open.
    GapStep solution() const;

private:
    // A right answer locks the gap; the last one ends the run.
    void rightAnswer(GapStep &step, bool focusInGap);
    // A wrong answer is refused with a beep; the focus stays where it is.
    static void wrongAnswer(GapStep &step);

    Ex6GapTexts ex6Answers;
    Ex6GapTexts ex6StartTexts;
    bool answerChanged_ = false;
};

} // namespace virbo
