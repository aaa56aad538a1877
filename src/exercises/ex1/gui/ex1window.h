#pragma once

#include "exercises/ex1/core/ex1run.h"

#include "gui/exercisewindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace virbo {

// The -val/-vel window: a base word and its ending, typed side by side as one word; each run
// asks the 35 nouns once in random order and logs the right answers.
// The window `gyx1` (its objectName).
class Ex1Window : public ExerciseWindow
{
    Q_OBJECT
public:
    Ex1Window(const AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run the window shows, for checks from outside.
    const Ex1Run &ex1Run() const { return run; }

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
    void start();
    void next();
    void solution();
    // Puts what a step of the run came to on the controls.
    void showStep(const Ex1Run::Shown &shown);
    // The buttons that the run state opens (open) or closes (!open).
    void showButtons(bool open);

    Ex1Run run;

    QPushButton *startButton_ = nullptr; // "&Start", later "Restart"
    QPushButton *solutionButton_ = nullptr;
    QString instruction_;                  // the three labels above the log, as one text
    QPlainTextEdit *transcript_ = nullptr; // the right answers of the run
    QLineEdit *baseWordField_ = nullptr;
    QLineEdit *endingField_ = nullptr;
    QPushButton *nextButton_ = nullptr;
};

} // namespace virbo
