#pragma once

#include "common/exercisewindow.h"
#include "ex5material.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace virbo {

// The verb gap text with a chosen subject.
class Gyx5 : public ExerciseWindow
{
public:
    Gyx5(AppState &state, Toolkit &toolkit, Navigator &navigator);
    // The run's counters, for checks from outside.
    int runDoneCount() const { return doneCount; }
    int runSubject() const { return subjectNo; }

protected:
    // The gap that last had the focus, unless it is locked.
    QWidget *answerField() override;
    void focusMoved(QWidget *old, QWidget *now) override;

private:
    void buildText();
    void buildFrameLines(int widestRow);
    void buildControls();
    void setTabOrderOfWindow();
    // Places the rows for the texts the pieces hold; returns where the widest row ends.
    int arrangeRows();
    int widestRowOfAnySubject();

    void chooseSubject(); // Combo1 Click
    void start();         // Start and Restart
    void gapGotFocus(int gap);
    void focusGap(int gap);
    void check(); // Next, also Enter
    void sp();
    void Oke();
    void Hiba();
    void dodo();
    void showSolution();

    void writeSubjectTexts(int subject);
    QLineEdit &current() const;
    const QString &expectedAnswer() const;

    int subjectNo = 0;
    int currentGap = 0;
    int doneCount = 0;
    Ex5GapTexts ex5StartTexts;
    Ex5GapTexts ex5AnswersThey;
    Ex5GapTexts ex5AnswersWe;
    Ex5GapTexts ex5AnswersYou;

    std::array<QLineEdit *, ex5GapCount> gaps{};
    std::array<QLineEdit *, 21> pieces{}; // there are no Text2(18) and Text2(19)
    QComboBox *combo = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *solutionButton = nullptr;
    QPushButton *nextButton = nullptr;
};

} // namespace virbo
