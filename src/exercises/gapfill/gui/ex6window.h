#pragma once

#include "exercises/gapfill/core/ex6material.h"
#include "exercises/gapfill/core/ex6run.h"

#include "gui/exercisewindow.h"

#include <array>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace virbo {

// The noun-ending gap text: 21 gaps, each judged on Enter and when the learner leaves it for
// another control, but only after its text has changed. A right gap is locked; the run ends
// when all of them are right.
// The window `gyx6` (its objectName).
class Ex6Window : public ExerciseWindow
{
    Q_OBJECT
public:
    using Gaps = std::array<QLineEdit *, ex6GapCount>;
    using Pieces = std::array<QLineEdit *, ex6PieceCount>;

    Ex6Window(const AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run the window shows, for checks from outside.
    const Ex6Run &ex6Run() const { return run; }

    QPushButton *startButton() const { return startButton_; }
    QPushButton *solutionButton() const { return solutionButton_; }
    QPushButton *nextButton() const { return nextButton_; }
    QPushButton *focusCatcher() const { return focusCatcher_; }
    const Gaps &gaps() const { return gaps_; }
    const Pieces &pieces() const { return pieces_; }

protected:
    // The current gap while it is open.
    QWidget *answerField() override;
    void focusMoved(QWidget *old, QWidget *now) override;
    // Notes how the focus leaves a gap, makes a button's click after a gap was judged at its
    // press, and shows the expected form on F1.
    bool controlEvent(QWidget *control, QEvent *event) override;

private:
    void buildExercise();
    void buildText();
    void orderTabs();
    // The number of a gap of this window; -1 for any other object.
    int gapNumber(const QObject *object) const;
    void gapGotFocus(int gap);
    void judgePending();
    void releasedAfterLeavingGap(QAbstractButton *button, const QMouseEvent &release);
    void start();
    // The check of the current gap; `focusInGap`: on Enter, with the gap still focused.
    void check(bool focusInGap);
    void catcherGotFocus();
    void solution();

    // Shows what a step of the run did, in the order the step gives.
    void show(const GapStep &step);

    // The gaps' run state; their enabled flags only show it.
    Ex6Run run;
    // How the focus last left a gap, and whether a press on a button did it: that gap is judged
    // when the button is released, because a message box shown during the press would swallow
    // the release and with it the button's click.
    Qt::FocusReason leaveReason = Qt::OtherFocusReason;
    bool checkPending = false;
    QPushButton *startButton_ = nullptr; // "&Start", later "&Restart"
    QPushButton *solutionButton_ = nullptr;
    QLabel *instructionLabel_ = nullptr;
    QPushButton *nextButton_ = nullptr;   // the default button, under "&1"
    QPushButton *focusCatcher_ = nullptr; // outside the visible area: Tab goes on to an open gap
    Gaps gaps_{};
    Pieces pieces_{}; // the fixed text between the gaps
};

} // namespace virbo
