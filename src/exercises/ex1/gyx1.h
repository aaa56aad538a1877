#pragma once

#include "ex1material.h"

#include "common/exercisewindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace virbo {

// The -val/-vel window: a base word and its ending, typed side by side as one word; each run
// asks the 35 nouns once in random order and logs the right answers.
class Gyx1 : public ExerciseWindow
{
    Q_OBJECT
public:
    Gyx1(AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run's counters, for checks from outside.
    int runDoneCount() const { return doneCount; }
    int runItemIndex() const { return itemIndex; }

    QPushButton *startButton() const { return startButton_; }
    QPushButton *solutionButton() const { return solutionButton_; }
    QPushButton *nextButton() const { return nextButton_; }
    QPlainTextEdit *transcript() const { return transcript_; }
    QLineEdit *baseWordField() const { return baseWordField_; }
    QLineEdit *endingField() const { return endingField_; }

protected:
    QWidget *answerField() override;

private:
    void buildExercise();
    void pick();
    void start();
    void next();
    void wrongAnswer();
    void rightAnswer();
    void solution();

    // Start opens in NotStarted and Finished (then as Restart, which clears the log); Next
    // and Solution answer in Asking.
    enum class RunState { NotStarted, Asking, Finished };
    RunState runState = RunState::NotStarted;
    Ex1List ex1BaseWords; // an empty entry has been asked in this run
    Ex1List ex1Answers;
    int itemIndex = 0;
    int doneCount = 0;

    QPushButton *startButton_ = nullptr; // "&Start", later "Restart"
    QPushButton *solutionButton_ = nullptr;
    QPlainTextEdit *transcript_ = nullptr; // the right answers of the run
    QLineEdit *baseWordField_ = nullptr;
    QLineEdit *endingField_ = nullptr;
    QPushButton *nextButton_ = nullptr;
};

} // namespace virbo
