#include "ex1window.h"

#include "core/appstate.h"
#include "core/guard.h"
#include "core/twips.h"
#include "gui/announcer.h"
#include "gui/caretatend.h"
#include "gui/controls.h"
#include "gui/fieldprompt.h"
#include "gui/keymapper.h"
#include "gui/showmessage.h"
#include "gui/toolkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace virbo {

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx1",
        .width = 9210,
        .height = 5880,
        .background = QColor(0xEE, 0xEE, 0xE0),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25),
        .captionSuffix = QStringLiteral(": 1."),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in the first (in any) text field. "
            "Then press the \"Enter\" key. Go on."),
        .exitEndsProgram = true,
        .topmostAtLoad = false,
        .ownExercise = 1,
        .help = {"Command4", 1200, 1095},
        .exit = {"Command3", 3360, 1095},
        .goToLabelX = 4440,
        .goToLabelWidth = 2055,
        .goToLabelFont = layoutFont(QStringLiteral("Arial"), 12),
        .goToLabelText = QColor(),
        .goToNames = {"Command10", "Command5", "Command6", "Command7", "Command8", "Command9"},
        .charName = "Command11",
        .charPlace = QRect(120, 4920, 735, 495),
        .chart = {"Label6", 2, QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x00, 0x00),
                  layoutFont(QStringLiteral("MS Sans Serif"), 12), QRect(120, 5400, 8895, 375),
                  true},
    };
    return frame;
}

const QColor fieldTan(0xEE, 0xC0, 0x90);
const QString restartCaption = QStringLiteral("Restart");
} // namespace

Ex1Window::Ex1Window(const AppState &appState, Toolkit &tools, Navigator &nav)
    : ExerciseWindow(appState, tools, nav, frameLayout()), run(tools)
{
    buildExercise();
    finishLoad(frameLayout().captionSuffix);
}

void Ex1Window::buildExercise()
{
    const QFont buttonFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont boxFont = layoutFont(QStringLiteral("MS Sans Serif"), 13.5);

    startButton_ = makeButton(area(), "Command1", QStringLiteral("&Start"), twRect(0, 0, 1215, 495),
                              buttonFont);
    solutionButton_ = makeButton(area(), "Command12", QStringLiteral("Sol&ution"),
                                 twRect(2280, 0, 1095, 495), buttonFont);

    QLabel *instruction =
        makeLabel(area(), "Label2", QStringLiteral("1.  Put in the right endings:"),
                  twRect(120, 840, 4095, 495), layoutFont(QStringLiteral("Arial"), 12));
    QLabel *questionBox = makeLabel(area(), "Label5", QStringLiteral("Kivel? Mivel?"),
                                    twRect(3360, 720, 1575, 735), boxFont, Qt::AlignHCenter);
    setColours(questionBox, fieldTan, Qt::black);
    setSingleBorder(questionBox);
    QLabel *endingsBox = makeLabel(area(), "Label1", QStringLiteral("  -val, -vel"),
                                   twRect(5160, 840, 1575, 495), boxFont);
    setColours(endingsBox, fieldTan, Qt::black);
    setSingleBorder(endingsBox);
    instruction_ = promptText({instruction->text(), questionBox->text(), endingsBox->text()});
    describeWindow(instruction_, false);

    transcript_ = makeTextArea(area(), "Text5", QStringLiteral("Right answers"),
                               twRect(240, 1560, 8775, 2415),
                               layoutFont(QStringLiteral("MS Sans Serif"), 12, false));
    transcript_->setReadOnly(true);

    baseWordField_ =
        makeLineEdit(area(), "Text1", QStringLiteral("Base word"), twRect(2400, 4080, 2775, 450),
                     layoutFont(QStringLiteral("Arial"), 14.25), Qt::AlignRight);
    setColours(baseWordField_, Qt::white, Qt::black);
    endingField_ =
        makeLineEdit(area(), "Text2", QStringLiteral("Ending"), twRect(5160, 4080, 975, 435),
                     layoutFont(QStringLiteral("Arial"), 13.5));
    setColours(endingField_, fieldTan, Qt::black);
    // Where the fields meet, the text reaches into their frames, so that base word and ending
    // read as one word rather than two with a space between.
    baseWordField_->setTextMargins(0, 0, -4, 0);
    endingField_->setTextMargins(-3, 0, 0, 0);
    KeyMapper::install(baseWordField_, MapKey);
    keepCaretAtEnd(*baseWordField_);
    KeyMapper::install(endingField_, mapEndingKey);

    nextButton_ = makeButton(area(), "Command2", QStringLiteral("&Next"),
                             twRect(3960, 4680, 1215, 495), buttonFont);
    nextButton_->setEnabled(false);
    setDefaultButton(nextButton_);

    connect(startButton_, &QPushButton::clicked, this, [this] { guarded([&] { start(); }); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { guarded([&] { next(); }); });
    connect(solutionButton_, &QPushButton::clicked, this, [this] { guarded([&] { solution(); }); });
    // Space or Enter starts the run as soon as the window opens.
    startButton_->setFocus();
}

QWidget *Ex1Window::answerField()
{
    return endingField_;
}

void Ex1Window::start()
{
    showStep(run.start());
}

void Ex1Window::next()
{
    showStep(run.next(baseWordField_->text(), endingField_->text()));
}

void Ex1Window::solution()
{
    showStep(run.solution());
}

void Ex1Window::showStep(const Ex1Run::Shown &shown)
{
    const QWidget *focusBefore = focusWidget();
    if (shown.clearLog)
        transcript_->clear();
    if (shown.logEntry) {
        transcript_->moveCursor(QTextCursor::End);
        transcript_->insertPlainText(*shown.logEntry);
    }
    if (shown.emptyFields) {
        baseWordField_->clear();
        endingField_->clear();
    }
    if (shown.baseWord)
        baseWordField_->setText(*shown.baseWord);
    describeField(*endingField_, {baseWordField_->text()});
    if (shown.message)
        showMessage(this, toolkit, state, *shown.message);
    if (shown.emptyEnding)
        endingField_->clear();
    // A button opens before the focus moves and closes after, so the focus leaves a button
    // that closes and can go to one that opens.
    showButtons(true);
    if (run.hasEnded())
        startButton_->setText(restartCaption);
    switch (shown.focus) {
    case Ex1Run::Focus::Unchanged:
        break;
    case Ex1Run::Focus::EndingField:
        endingField_->setFocus();
        break;
    case Ex1Run::Focus::BaseWordField:
        baseWordField_->setFocus();
        break;
    case Ex1Run::Focus::StartButton:
        startButton_->setFocus();
        break;
    }
    showButtons(false);
    describeWindow(instruction_, !run.startOpen());
    QStringList said;
    if (shown.logEntry)
        said << QStringLiteral("Right") << shown.logEntry->chopped(ex1LogSeparator.size());
    if (shown.baseWord) {
        if (!readerSaysField(*endingField_, focusBefore, shown.message.has_value()))
            said << endingField_->accessibleDescription();
        said << placeInRun(run.doneCount() + 1, ex1ItemCount);
    }
    Announcer::announce(*this, said);
}

void Ex1Window::showButtons(bool open)
{
    if (run.startOpen() == open)
        startButton_->setEnabled(open);
    if (run.answerable() == open)
        nextButton_->setEnabled(open);
}

} // namespace virbo
