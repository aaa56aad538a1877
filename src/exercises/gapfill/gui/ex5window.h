#pragma once

#include "exercises/gapfill/core/ex5material.h"
#include "exercises/gapfill/core/ex5run.h"

#include "gui/exercisewindow.h"

#include <array>
#include <functional>

class QRect;

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace virbo {

// The verb gap text with a chosen subject.
// The window `gyx5` (its objectName).
class Ex5Window : public ExerciseWindow
{
    Q_OBJECT
public:
    using Gaps = std::array<QLineEdit *, ex5GapCount>;
    using Pieces = std::array<QLineEdit *, 21>; // there are no Text2(18) and Text2(19)
    using FrameLines = std::array<QFrame *, 4>; // top, right, bottom, left
    using RowPlaces = std::array<QRect, 35>;    // in the order of ex5Layout

    Ex5Window(const AppState &state, Toolkit &toolkit, Navigator &navigator);
    ~Ex5Window() override;
    // The run the window shows, for checks from outside.
    const Ex5Run &ex5Run() const { return run; }

    QPushButton *startButton() const { return startButton_; }
    QPushButton *solutionButton() const { return solutionButton_; }
    QPushButton *nextButton() const { return nextButton_; }
    QComboBox *subjectList() const { return combo_; }
    QLabel *instructionLabel() const { return instructionLabel_; }
    const Gaps &gaps() const { return gaps_; }
    const Pieces &pieces() const { return pieces_; }
    const FrameLines &frameLines() const { return frameLines_; }

    // Where the fields go when piece n is pieceWidth(n) wide plus its margins: a row starts
    // where its first field was designed and its fields follow without holes.
    static RowPlaces placeRows(const std::function<int(int piece)> &pieceWidth);
    // The places for a subject's texts, from the texts alone, the other pieces empty as they
    // are while the window is built.
    RowPlaces subjectPlaces(int subject) const;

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
    int widestRowOfAnySubject() const;

    void chooseSubject(); // Combo1 Click
    void start();         // Start and Restart
    void check();         // Next, also Enter
    void showSolution();
    void gapGotFocus(int gap);
    void focusGap(int gap);

    // Shows what a step of the run did, in the order the step gives.
    void show(const GapStep &step);
    // A gap in the look of its state in the run: open, or locked in the look of a right answer.
    void showGap(int gap);
    void showButtons();
    void writeSubjectTexts(int subject);

    // The gaps' run state; their read-only flags only show it.
    Ex5Run run;

    Gaps gaps_{};
    Pieces pieces_{};
    FrameLines frameLines_{};
    QComboBox *combo_ = nullptr;
    QLabel *instructionLabel_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QPushButton *solutionButton_ = nullptr;
    QPushButton *nextButton_ = nullptr;
};

} // namespace virbo
