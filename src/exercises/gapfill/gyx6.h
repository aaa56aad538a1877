#pragma once

#include "ex6material.h"

#include "common/exercisewindow.h"

#include <QMetaObject>

#include <array>

class QAbstractButton;
class QLineEdit;
class QMouseEvent;
class QPushButton;

namespace virbo {

// The noun-ending gap text: 21 gaps, each judged on Enter and when the learner leaves it for
// another control, but only after its text has changed. A right gap is locked; the run ends
// when all of them are right.
class Gyx6 : public ExerciseWindow
{
    Q_OBJECT
public:
    using Gaps = std::array<QLineEdit *, ex6GapCount>;
    using Pieces = std::array<QLineEdit *, ex6PieceCount>;

    Gyx6(AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run's counters, for checks from outside.
    int runDoneCount() const { return doneCount; }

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
    bool running() const;
    // A gap's number is its tag; -1: not a gap of this window.
    int gapNumber(const QObject *object) const;
    void gapGotFocus(int tag);
    void judgePending();
    void releasedAfterLeavingGap(QAbstractButton *button, const QMouseEvent &release);
    void start();
    void check();
    void rightAnswer();
    void wrongAnswer();
    void catcherGotFocus();
    void showForm();
    void solution();

    Ex6GapTexts ex6Answers;
    Ex6GapTexts ex6StartTexts;
    int currentGap = 0;
    // Start opens in NotStarted and Finished (then as Restart, which resets the gaps); the
    // gaps are judged while Running.
    enum class RunState { NotStarted, Running, Finished };
    RunState runState = RunState::NotStarted;
    int doneCount = 0;
    bool answerChanged = false;
    // How the focus last left a gap, and whether a press on a button did it: that gap is judged
    // when the button is released, because a message box shown during the press would swallow
    // the release and with it the button's click.
    Qt::FocusReason leaveReason = Qt::OtherFocusReason;
    bool checkPending = false;
    QPushButton *startButton_ = nullptr; // "&Start", later "&Restart"
    QPushButton *solutionButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;   // the default button, under "&1"
    QPushButton *focusCatcher_ = nullptr; // outside the visible area: Tab goes on to an open gap
    Gaps gaps_{};
    Pieces pieces_{}; // the fixed text between the gaps
};

} // namespace virbo
