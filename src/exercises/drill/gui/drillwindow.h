#pragma once

#include "exercises/drill/core/drillrun.h"

#include "gui/exercisewindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace virbo {

class Picture;

// The question-drill window of exercises 2, 3 and 4: one run engine over the material of the
// exercise the window opens with. The go-to buttons 2, 3 and 4 switch the engine in place.
// Every event goes to the engine once, and the step it returns is shown in one place.
// The window `gyx2` (its objectName).
class DrillWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    DrillWindow(int exercise, const AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run's state, for checks from outside.
    const DrillRun &drillRun() const { return run; }

    QPushButton *startButton() const { return startButton_; }
    QPushButton *nextButton() const { return nextButton_; }
    QPushButton *solutionButton() const { return solutionButton_; }
    QPushButton *plusButton() const { return plusButton_; }
    QLabel *instructionLabel() const { return instructionLabel_; }
    QPlainTextEdit *transcript() const { return transcript_; }
    QLabel *speakerLabel() const { return speakerLabel_; }
    QLabel *questionLabel() const { return questionLabel_; }
    QLabel *bracketLabel() const { return bracketLabel_; }
    QLabel *plusHintLabel() const { return plusHintLabel_; }
    QLineEdit *answerLine() const { return answerLine_; }
    QLineEdit *gapBeforeField() const { return gapBeforeField_; }
    QLineEdit *verbField() const { return verbField_; }
    QLineEdit *gapAfterField() const { return gapAfterField_; }
    // Persons 0 to 5.
    const std::array<Picture *, 6> &personPictures() const { return personPictures_; }

protected:
    // The answer field of the exercise on show: the verb in exercise 3, else the answer line.
    QWidget *answerField() override;
    void goTo(int exercise) override;
    int exerciseOnShow() const override { return run.exerciseMode(); }

private:
    void buildArea();
    QLineEdit *answerFieldOf(const DrillRun::View &view) const;

    void showStep(const DrillRun::Step &step);
    // The controls of the view that open (or, with false, close); at most one person shows.
    void showControls(const DrillRun::View &view, bool open);
    // The answer fields' descriptions: the item on show, in the words that show it.
    void describeVerb(const DrillRun::View &view);
    void describeAnswerLine(const DrillRun::View &view);
    void appendToTranscript(const QString &line);

    DrillRun run;

    QPushButton *startButton_;
    QPushButton *solutionButton_;
    QLabel *instructionLabel_;
    QPlainTextEdit *transcript_;
    QLabel *speakerLabel_;  // exercise 4
    QLabel *questionLabel_; // the question or the direct sentence
    QLabel *bracketLabel_;  // the key word or the verb of saying
    QLineEdit *answerLine_; // exercises 2 and 4
    QLineEdit *gapBeforeField_;
    QLineEdit *verbField_; // exercise 3
    QLineEdit *gapAfterField_;
    QPushButton *nextButton_;
    std::array<Picture *, 6> personPictures_{};
    QLabel *plusHintLabel_;
    QPushButton *plusButton_;
};

} // namespace virbo
