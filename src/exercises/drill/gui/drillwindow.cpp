#include "drillwindow.h"

#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/gui/transcript.h"

#include "core/appstate.h"
#include "core/guard.h"
#include "core/keymap.h"
#include "core/twips.h"
#include "gui/announcer.h"
#include "gui/caretatend.h"
#include "gui/controls.h"
#include "gui/fieldprompt.h"
#include "gui/keymapper.h"
#include "gui/picture.h"
#include "gui/showmessage.h"
#include "gui/toolkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace virbo {

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx2",
        .width = 9225,
        .height = 5880,
        .background = QColor(0x00, 0x80, 0x80),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25),
        .captionSuffix = QString(),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in the blank field. Then press the "
            "\"Enter\" key. Go on."),
        .exitEndsProgram = false,
        .topmostAtLoad = true,
        .ownExercise = 0,
        .help = {"Command4", 1200, 1095},
        .exit = {"Command3", 3480, 1095},
        .goToLabelX = 4560,
        .goToLabelWidth = 1815,
        .goToLabelFont = layoutFont(QStringLiteral("Arial"), 12),
        .goToLabelText = QColor(0xFF, 0xFF, 0xFF),
        .goToNames = {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"},
        .charName = "Command9",
        .charPlace = QRect(120, 5400, 855, 495),
        .chart = {"Label5", 1, QColor(0xFF, 0xFF, 0xFF), QColor(),
                  layoutFont(QStringLiteral("MS Serif"), 12), QRect(960, 5520, 8175, 375), false},
    };
    return frame;
}

const QColor white(0xFF, 0xFF, 0xFF);
const QColor black(0x00, 0x00, 0x00);
const QColor transparent; // no background of its own: the teal shows through

QString captionSuffix(int exercise)
{
    return QStringLiteral(": %1").arg(exercise);
}

void setFieldText(QLineEdit &field, const std::optional<QString> &text)
{
    if (text)
        setTextIfChanged(field, *text);
}
} // namespace

DrillWindow::DrillWindow(int exercise, const AppState &appState, Toolkit &tools, Navigator &nav)
    : ExerciseWindow(appState, tools, nav, frameLayout()), run(exercise, tools, appState)
{
    buildArea();
    showStep(run.opened());
    finishLoad(captionSuffix(exercise));
}

void DrillWindow::buildArea()
{
    const QFont sans975 = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    const QFont sans12 = layoutFont(QStringLiteral("MS Sans Serif"), 12);
    const QFont serif12 = layoutFont(QStringLiteral("MS Serif"), 12);
    const QFont arial12 = layoutFont(QStringLiteral("Arial"), 12);
    const QFont arial135 = layoutFont(QStringLiteral("Arial"), 13.5);

    // Painted on the background, mostly behind Start.
    auto *corner =
        new Picture(area(), "corner", QStringLiteral("Decoration"), QStringLiteral("corner.svg"));
    corner->setGeometry(twRect(0, 0, 480, 480));

    startButton_ =
        makeButton(area(), "Command1", QStringLiteral("&Start"), twRect(0, 0, 1215, 495), sans975);
    solutionButton_ = makeButton(area(), "Command8", QStringLiteral("So&lution"),
                                 twRect(2280, 0, 1215, 495), sans975);

    // As wide as the transcript below: the longest instruction needs more than 6615 twips
    // in the substitute font.
    instructionLabel_ =
        makeLabel(area(), "Label2", QString(), twRect(240, 600, 8775, 375), arial12);
    setColours(instructionLabel_, transparent, white);

    transcript_ = setUpTextArea(new Transcript(area()), "Text4", QStringLiteral("Transcript"),
                                twRect(240, 960, 8775, 2175), serif12);
    setColours(transcript_, QColor(0xC0, 0xFF, 0xC0), black);
    transcript_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    transcript_->setTabChangesFocus(true);

    speakerLabel_ = makeLabel(area(), "Label7", QString(), twRect(120, 3360, 1695, 375), sans12,
                              Qt::AlignHCenter);
    questionLabel_ = makeLabel(area(), "Label3", QString(), twRect(1800, 3360, 6135, 375), serif12);
    bracketLabel_ = makeLabel(area(), "Label6", QString(), twRect(6960, 3360, 2175, 375), sans12,
                              Qt::AlignHCenter);
    for (QLabel *label : {speakerLabel_, questionLabel_, bracketLabel_})
        setColours(label, transparent, white);

    answerLine_ = makeLineEdit(area(), "Text1", QStringLiteral("Answer"),
                               twRect(240, 3960, 8895, 405), serif12, Qt::AlignHCenter);
    setColours(answerLine_, white, black);
    // The labels that show the item label the answer line for a screen reader. Their texts
    // hold no '&', so no mnemonic shows.
    for (QLabel *label : {speakerLabel_, questionLabel_, bracketLabel_})
        label->setBuddy(answerLine_);
    gapBeforeField_ = makeLineEdit(area(), "Text3", QStringLiteral("Question before the gap"),
                                   twRect(600, 3960, 3615, 435), arial135, Qt::AlignRight);
    gapBeforeField_->setReadOnly(true);
    verbField_ = makeLineEdit(area(), "Text2", QStringLiteral("Verb"),
                              twRect(4200, 3960, 1815, 435), arial135, Qt::AlignHCenter);
    setColours(verbField_, QColor(0xFF, 0x00, 0x00), white);
    gapAfterField_ = makeLineEdit(area(), "Text5", QStringLiteral("Question after the gap"),
                                  twRect(6000, 3960, 2655, 435), arial135, Qt::AlignLeft);
    gapAfterField_->setReadOnly(true);
    for (QLineEdit *field : {gapBeforeField_, gapAfterField_})
        setColours(field, white, black);
    for (QLineEdit *field : {answerLine_, verbField_}) {
        KeyMapper::install(field, MapKey);
        keepCaretAtEnd(*field);
    }

    nextButton_ = makeButton(area(), "Command2", QStringLiteral("&Next"),
                             twRect(4080, 4440, 1215, 495), sans975);
    nextButton_->setEnabled(false);
    setDefaultButton(nextButton_);

    // All in one place below the question; at most one is shown.
    for (int i = 0; i < int(personPictures_.size()); ++i) {
        personPictures_[i] = new Picture(area(), arrayName("Image1", i).constData(),
                                         personDescription(i), personArtwork(i));
        personPictures_[i]->setGeometry(twRect(1080, 4560, 630, 645));
        personPictures_[i]->setBorder(true);
        personPictures_[i]->hide();
    }

    plusHintLabel_ =
        makeLabel(area(), "Label1",
                  QStringLiteral("If you want to practise with an extended variant of the "
                                 "selected exercise, click the \"Plus\" button."),
                  twRect(3120, 4920, 5055, 615), sans975, Qt::AlignHCenter);
    setColours(plusHintLabel_, QColor(0x00, 0x00, 0x40), QColor(0xFF, 0xFF, 0xC0));
    setSingleBorder(plusHintLabel_);
    plusButton_ =
        makeButton(area(), "Plus", QStringLiteral("&Plus"), twRect(8160, 4920, 975, 495), sans975);

    connect(startButton_, &QPushButton::clicked, this,
            [this] { guarded([&] { showStep(run.pressStart()); }); });
    connect(nextButton_, &QPushButton::clicked, this, [this] {
        guarded([&] { showStep(run.pressNext(answerLine_->text(), verbField_->text())); });
    });
    connect(solutionButton_, &QPushButton::clicked, this,
            [this] { guarded([&] { showStep(run.pressSolution()); }); });
    connect(plusButton_, &QPushButton::clicked, this,
            [this] { guarded([&] { showStep(run.pressPlus()); }); });
    // The last line of the transcript stays in view.
    connect(transcript_, &QPlainTextEdit::textChanged, this,
            [this] { guarded([&] { transcript_->moveCursor(QTextCursor::End); }); });
}

QWidget *DrillWindow::answerField()
{
    return answerFieldOf(run.view());
}

QLineEdit *DrillWindow::answerFieldOf(const DrillRun::View &view) const
{
    return view.verbFields ? verbField_ : answerLine_;
}

void DrillWindow::goTo(int exercise)
{
    if (DrillRun::runsHere(exercise)) {
        showStep(run.goToExercise(exercise));
        // The window stays, so a screen reader hears of the new exercise only from here.
        Announcer::announce(*this, QStringList{run.view().instruction});
    } else
        ExerciseWindow::goTo(exercise);
}

void DrillWindow::showStep(const DrillRun::Step &step)
{
    const DrillRun::View &view = step.view;
    // What the step says is gathered and said once at its end, after the boxes have closed.
    QStringList said;
    for (const DrillRun::Reminder &reminder : step.reminders) {
        setFieldText(*answerLine_, reminder.under);
        showMessage(this, toolkit, state, reminder.message);
        setFieldText(*answerLine_, reminder.after);
    }
    // The boxes hid the change; a right answer says the corrected text as its line.
    if (!step.reminders.isEmpty() && !step.transcriptLine)
        said << QStringLiteral("Your answer now reads: %1").arg(step.reminders.back().after);
    if (step.transcriptLine)
        said << QStringLiteral("Right") << *step.transcriptLine;
    setFieldText(*answerLine_, step.tidied);
    if (step.clearTranscript)
        transcript_->clear();
    if (step.transcriptLine)
        appendToTranscript(*step.transcriptLine);
    setFieldText(*answerLine_, step.answerLine);
    setFieldText(*verbField_, step.verb);
    setFieldText(*gapBeforeField_, view.gapBefore);
    setFieldText(*gapAfterField_, view.gapAfter);
    instructionLabel_->setText(view.instruction);
    describeWindow(view.instruction, !view.startOpen);
    speakerLabel_->setText(view.speakerText);
    questionLabel_->setText(view.questionText);
    bracketLabel_->setText(view.bracketText);
    setCaption(captionSuffix(view.exercise));
    if (view.restart)
        startButton_->setText(QStringLiteral("&Restart"));
    describeVerb(view);
    describeAnswerLine(view);
    if (step.message)
        showMessage(this, toolkit, state, *step.message);
    // A control opens before the focus moves and closes after, so the focus leaves a control
    // that closes and can go to one that opens.
    showControls(view, true);
    QLineEdit *answer = answerFieldOf(view);
    switch (step.focus) {
    case DrillRun::Focus::Unchanged:
        break;
    case DrillRun::Focus::AnswerField:
        answer->setFocus();
        break;
    case DrillRun::Focus::StartButton:
        startButton_->setFocus();
        break;
    }
    showControls(view, false);
    if (step.newItem) {
        answer->end(false);
        // The whole item, the verb first. A field whose text changed before it took the focus
        // is not said as it takes it: Orca follows the caret into it silently.
        const bool boxShown = !step.reminders.isEmpty() || step.message;
        if (!readerSaysField(*answer, answer, boxShown)) {
            if (view.verbFields)
                said << QStringLiteral("Verb: %1").arg(verbField_->text());
            said << answer->accessibleDescription();
        }
        said << placeInRun(run.itemPlace(), run.itemCount());
    }
    Announcer::announce(*this, said);
}

void DrillWindow::showControls(const DrillRun::View &view, bool open)
{
    const auto show = [open](QWidget *control, bool shown) {
        if (shown == open)
            control->setVisible(shown);
    };
    const auto enable = [open](QWidget *control, bool enabled) {
        if (enabled == open)
            control->setEnabled(enabled);
    };
    show(answerLine_, !view.verbFields);
    for (QLineEdit *field : {gapBeforeField_, verbField_, gapAfterField_})
        show(field, view.verbFields);
    show(plusButton_, view.plusButton);
    show(plusHintLabel_, view.plusHint);
    show(speakerLabel_, view.speaker);
    for (int i = 0; i < int(personPictures_.size()); ++i)
        show(personPictures_[i], i == view.person);
    enable(startButton_, view.startOpen);
    enable(nextButton_, view.nextOpen);
    // Outside 1 to 6 there is no button of its own to close; Start then refuses quietly.
    for (int exercise = 1; exercise <= 6; ++exercise)
        enable(goToButton(exercise), exercise != view.exercise);
}

void DrillWindow::describeVerb(const DrillRun::View &view)
{
    // Only the field on show says the item; the hidden one says nothing of an old item.
    if (!view.verbFields) {
        describeField(*verbField_, {});
        return;
    }
    const int person = view.person;
    describeField(*verbField_, {view.gapBefore, QStringLiteral("…"), view.gapAfter,
                                person >= 0 && person < int(personPictures_.size())
                                    ? personPictures_[person]->accessibleName()
                                    : QString()});
}

void DrillWindow::describeAnswerLine(const DrillRun::View &view)
{
    if (view.verbFields) {
        describeField(*answerLine_, {});
        return;
    }
    describeField(*answerLine_, {view.speaker ? view.speakerText : QString(), view.questionText,
                                 view.bracketText});
}

void DrillWindow::appendToTranscript(const QString &line)
{
    QTextCursor end(transcript_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(line + QLatin1Char('\n'));
}

} // namespace virbo
