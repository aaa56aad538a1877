#pragma once

#include "exercises/gapfill/core/ex5material.h"
#include "exercises/gapfill/core/gaprun.h"

#include <QString>

namespace virbo {

// Exercise 5's rules without widgets: the subject chosen, the gaps' run state and how a run
// goes from Start to its end. The window passes what the learner typed and chose, and shows
// the steps. The gaps are locked until the first Start: they take the focus but no typing.
class Ex5Run : public GapRun
{
public:
    // msgWrong: what refuseAnswer shows.
    explicit Ex5Run(QString msgWrong);

    int subjectNo() const { return subjectNo_; }
    // Start is open before a run, after its end and once a subject has been chosen.
    bool startOpen() const { return startOpen_; }

    // Combo1 Click: the subject whose name the text is exactly; any other text keeps the one
    // chosen. Start opens and takes the focus.
    GapStep chooseSubject(const QString &comboText);
    // Start and Restart: the lists filled afresh, every gap open with its start text, the
    // pieces worded for the subject, gap 0 current.
    GapStep start();
    // A gap takes the focus, a locked one too: it is the current gap from now on.
    void gapGotFocus(int gap);
    // Next, also Enter, on the text the current gap holds: the text prepared and its runs of
    // spaces squeezed to one, which the gap shows from then on; then moveToNextOpenGap on a
    // locked gap, else acceptAnswer when the trimmed text is the subject's answer, refuseAnswer
    // when it is not.
    GapStep check(const QString &typed);
    // Solution: the answer of the current gap while it is open; nothing on a locked one.
    GapStep showSolution() const;
    // What the current gap wants for the subject; empty before the first Start.
    const QString &expectedAnswer() const;

private:
    // A right answer (Oke) locks the gap; the last one ends the run.
    void acceptAnswer(GapStep &step);
    // A wrong answer (Hiba) is refused, and the gap keeps the focus.
    void refuseAnswer(GapStep &step) const;
    // The focus goes to the next open gap, if any (dodo).
    void moveToNextOpenGap(GapStep &step);

    QString msgWrong;
    int subjectNo_ = 0;
    bool startOpen_ = true;
    Ex5GapTexts ex5StartTexts;
    Ex5GapTexts ex5AnswersThey;
    Ex5GapTexts ex5AnswersWe;
    Ex5GapTexts ex5AnswersYou;
};

} // namespace virbo
