#pragma once

#include "keychart.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <array>

class QAction;
class QLabel;
class QPushButton;

namespace virbo {

class Navigator;
class Toolkit;
struct AppState;

// What differs between the frames of the exercise windows. Places are twips.
struct FrameLayout
{
    struct Button
    {
        const char *name;
        int x;
        int width;
    };
    struct Chart
    {
        const char *name;
        int leadingSpaces;
        QColor background;
        QColor text; // invalid: the window text colour
        QFont font;
        QRect place;
        bool wordWrap;
    };

    const char *objectName;
    int width; // outer size as designed; the window grows where its controls need more
    int height;
    QColor background;
    QFont formFont;
    QString captionSuffix;
    QString helpFirstParagraph;
    bool exitEndsProgram;
    bool topmostAtLoad;
    int ownExercise; // its go-to button starts disabled
    Button help;
    Button exit;
    int goToLabelX;
    int goToLabelWidth;
    QFont goToLabelFont;
    QColor goToLabelText; // invalid: the window text colour
    std::array<const char *, 6> goToNames;
    const char *charName;
    QRect charPlace;
    Chart chart;
};

// The frame every exercise window shares: Help, Exit, the go-to buttons, Char with its key
// chart, the Options / On Top menu, and Enter pressing the default Next button.
class ExerciseWindow : public QMainWindow
{
    Q_OBJECT
public:
    ExerciseWindow(const AppState &state, Toolkit &toolkit, Navigator &navigator,
                   const FrameLayout &frame);
    ~ExerciseWindow() override;

    QPushButton *helpButton() const { return help; }
    QPushButton *exitButton() const { return exit; }
    QPushButton *goToButton(int exercise) const; // 1 to 6
    QPushButton *charButton() const { return chart; }
    KeyChart *keyChart() const { return chartLabel; }
    QAction *onTopAction() const { return onTop; }
    // The control placed beyond the right edge, if any.
    QWidget *offstageControl() const { return offstage; }

    static const QString helpSecondParagraph;

protected:
    // The exercise area: controls are placed on it in twips.
    QWidget *area() const { return exerciseArea; }
    const AppState &state;
    Toolkit &toolkit;
    Navigator &navigator;

    // The last steps of the load: size, centre, caption, On Top.
    void finishLoad(const QString &captionSuffix);
    void setCaption(const QString &captionSuffix);
    // What the exercise asks is the window's description while no run is on.
    void describeWindow(const QString &instruction, bool runOn);
    // Enter in any field of the window clicks this button while it is enabled.
    void setDefaultButton(QPushButton *button) { defaultButton = button; }

    // Where the focus goes after Help and Char; none leaves it on the button.
    virtual QWidget *answerField() { return nullptr; }
    virtual void goTo(int exercise);
    // The exercise the window runs now.
    virtual int exerciseOnShow() const { return frame.ownExercise; }
    // The keyboard focus moved from `old` to `now` anywhere in the program.
    virtual void focusMoved(QWidget *old, QWidget *now);
    // Every event to a control of this window comes here before the control sees it;
    // true eats it. Enter's click of the default button comes after.
    virtual bool controlEvent(QWidget *control, QEvent *event);
    // A control that lies just beyond the right edge, out of sight but in the tab order: it
    // does not count for the window's size and is moved past the edge at the load's end.
    void placeOffstage(QWidget *control) { offstage = control; }

private:
    bool eventFilter(QObject *watched, QEvent *event) final;
    void showHelp();
    void toggleChart();
    void typeFromChart(QChar letter);
    void toggleOnTop(bool on);
    void exitWindow();
    void focusAnswerField();

    const FrameLayout &frame; // the window's static table; not QWidget::layout()
    QWidget *exerciseArea;
    QPushButton *help;
    QPushButton *exit;
    std::array<QPushButton *, 6> goTos{};
    QPushButton *chart;
    KeyChart *chartLabel;
    QAction *onTop;
    QPushButton *defaultButton = nullptr;
    QWidget *offstage = nullptr;
};

} // namespace virbo
