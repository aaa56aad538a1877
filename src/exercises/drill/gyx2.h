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

    // The run engine.
    void start();
    void pickItem(int lo, int hi);
    void pickNext();
    void next();
    void rightAnswer();
    void wrongAnswer();
    void uj();
    void uj4();
    void vege();
    void solution();
    void plus();

    // The person pictures of exercise 3.
    void szemely();
    void szemcsere();
    void kepek();
    void randa(int lo, int hi);

    void changeExercise(int exercise);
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
