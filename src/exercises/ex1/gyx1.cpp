#include "gyx1.h"

#include "ex1check.h"

#include "common/appstate.h"
#include "common/caretatend.h"
#include "common/checked.h"
#include "common/controls.h"
#include "common/guard.h"
#include "common/keymapper.h"
#include "common/messages.h"
#include "common/normalise.h"
#include "common/toolkit.h"
#include "common/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

Gyx1::Gyx1(AppState &state, Toolkit &toolkit, Navigator &navigator)
    : ExerciseWindow(state, toolkit, navigator, frameLayout())
{
    buildExercise();
    BaseWordList(ex1BaseWords);
    AnswerList(ex1Answers);
    finishLoad(frameLayout().captionSuffix);
}

void Gyx1::buildExercise()
{
    const QFont buttonFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont boxFont = layoutFont(QStringLiteral("MS Sans Serif"), 13.5);

    Command1 = makeButton(area(), "Command1", QStringLiteral("&Start"), twRect(0, 0, 1215, 495),
                          buttonFont);
    Command12 = makeButton(area(), "Command12", QStringLiteral("Sol&ution"),
                           twRect(2280, 0, 1095, 495), buttonFont);

    makeLabel(area(), "Label2", QStringLiteral("1.  Put in the right endings:"),
              twRect(120, 840, 4095, 495), layoutFont(QStringLiteral("Arial"), 12));
    QLabel *Label5 = makeLabel(area(), "Label5", QStringLiteral("Kivel? Mivel?"),
                               twRect(3360, 720, 1575, 735), boxFont, Qt::AlignHCenter);
    setColours(Label5, fieldTan, Qt::black);
    setSingleBorder(Label5);
    QLabel *Label1 = makeLabel(area(), "Label1", QStringLiteral("  -val, -vel"),
                               twRect(5160, 840, 1575, 495), boxFont);
    setColours(Label1, fieldTan, Qt::black);
    setSingleBorder(Label1);

    Text5 = makeTextArea(area(), "Text5", QStringLiteral("Right answers"),
                         twRect(240, 1560, 8775, 2415),
                         layoutFont(QStringLiteral("MS Sans Serif"), 12, false));
    Text5->setReadOnly(true);

    Text1 =
        makeLineEdit(area(), "Text1", QStringLiteral("Base word"), twRect(2400, 4080, 2775, 450),
                     layoutFont(QStringLiteral("Arial"), 14.25), Qt::AlignRight);
    setColours(Text1, Qt::white, Qt::black);
    Text2 = makeLineEdit(area(), "Text2", QStringLiteral("Ending"), twRect(5160, 4080, 975, 435),
                         layoutFont(QStringLiteral("Arial"), 13.5));
    setColours(Text2, fieldTan, Qt::black);
    // Where the fields meet, the text reaches into their frames, so that base word and ending
    // read as one word rather than two with a space between.
    Text1->setTextMargins(0, 0, -4, 0);
    Text2->setTextMargins(-3, 0, 0, 0);
    KeyMapper::install(Text1, MapKey);
    keepCaretAtEnd(*Text1);
    KeyMapper::install(Text2, mapEndingKey);

    Command2 = makeButton(area(), "Command2", QStringLiteral("&Next"),
                          twRect(3960, 4680, 1215, 495), buttonFont);
    Command2->setEnabled(false);
    setDefaultButton(Command2);

    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { start(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { next(); }); });
    connect(Command12, &QPushButton::clicked, this, [this] { guarded([&] { solution(); }); });
    // Space or Enter starts the run as soon as the window opens.
    Command1->setFocus();
}

QWidget *Gyx1::answerField()
{
    return Text2;
}

void Gyx1::pick()
{
    QList<int> unasked;
    for (int n = 1; n <= ex1ItemCount; ++n)
        if (!ex1BaseWords[n].isEmpty())
            unasked.append(n);
    itemIndex = toolkit.drawFrom(unasked);
    QString &baseWord = checkedAt(ex1BaseWords, itemIndex);
    Text1->setText(baseWord);
    Text2->setFocus();
    baseWord.clear();
}

void Gyx1::start()
{
    if (runState == RunState::Finished)
        Text5->clear();
    pick();
    runState = RunState::Asking;
    Command1->setEnabled(false);
    Command2->setEnabled(true);
}

void Gyx1::next()
{
    if (ex1Right(ex1Answers, itemIndex, Text1->text(), Text2->text()))
        rightAnswer();
    else
        wrongAnswer();
}

void Gyx1::wrongAnswer()
{
    toolkit.beep();
    toolkit.messageBox(this, Toolkit::Icon::Stop, state.msgTitle,
                       QStringLiteral("It is wrong. Try again."));
    Text2->clear();
}

void Gyx1::rightAnswer()
{
    // The base word goes in as typed: the check ignored its outer spaces, the log keeps them.
    Text5->moveCursor(QTextCursor::End);
    Text5->insertPlainText(Text1->text() + trimSpaces(Text2->text()) + QStringLiteral("; "));
    Text1->clear();
    Text2->clear();
    ++doneCount;
    if (doneCount < ex1ItemCount) {
        pick();
        return;
    }
    toolkit.messageBox(this, Toolkit::Icon::Information, state.msgTitle,
                       QStringLiteral("You have accomplished the exercice. Congratulations."));
    runState = RunState::Finished;
    Command2->setEnabled(false);
    BaseWordList(ex1BaseWords);
    doneCount = 0;
    Command1->setEnabled(true);
    Command1->setText(restartCaption);
    // Space or Enter starts the run as soon as the window opens.
    Command1->setFocus();
}

void Gyx1::solution()
{
    if (runState != RunState::Asking)
        return;
    toolkit.messageBox(this, Toolkit::Icon::Exclamation, state.msgTitle,
                       solutionMessage(checkedAt(ex1Answers, itemIndex)));
    Text1->setFocus();
}
