#pragma once

#include "drillrun.h"

#include "common/exercisewindow.h"

#include <array>

class Picture;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The question-drill window of exercises 2, 3 and 4: one run engine over the material of the
// exercise that exerciseMode names. The go-to buttons 2, 3 and 4 switch it in place.
class Gyx2 : public ExerciseWindow
{
public:
    Gyx2(AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run's state, for checks from outside.
    const DrillRun &drillRun() const { return run; }

protected:
    QWidget *answerField() override;
    void goTo(int exercise) override;

private:
    void buildArea();
    QLineEdit *answerLine() const;
    void showLayoutAtOpening();

    // What the run state opens: Start, Next.
    struct Buttons
    {
        bool start;
        bool next;
    };
    static Buttons buttonsFor(DrillRun::RunState runState);
    void showNextButton();
    void showStartButton();

    // The handlers of the run; the engine holds its rules, these show what it says.
    void start();
    // Shows the item the engine draws, or the end of a run that has asked all its items.
    void pickItem();
    void next();
    void rightAnswer();
    void wrongAnswer();
    // uj: after a right answer in exercise 2, the next question (only the first is indented).
    void uj();
    // uj4: after a right answer in exercise 4, the next sentence.
    void uj4();
    // vege: the end of a run at a right answer: fields cleared, Restart offered.
    void vege();
    void solution();
    void plus();

    // szemely: shows the person picture of the exercise 3 item on show.
    void szemely();
    // szemcsere: hides the person pictures 1 to 5 (0 stays as it is).
    void szemcsere();
    // kepek: hides all six person pictures.
    void kepek();

    void changeExercise(int exercise);
    // enabl: enables all six go-to buttons.
    void enabl();
    void appendToTranscript(const QString &line);
    void focusAtEnd(QLineEdit *field);

    DrillRun run;

    QPushButton *Command1;
    QPushButton *Command8;
    QLabel *Label2;
    QPlainTextEdit *Text4;
    QLabel *Label7;
    QLabel *Label3;
    QLabel *Label6;
    QLineEdit *Text1;
    QLineEdit *Text3;
    QLineEdit *Text2;
    QLineEdit *Text5;
    QPushButton *Command2;
    std::array<Picture *, 6> Image1{};
    QLabel *Label1;
    QPushButton *Plus;
};
