#include "ex6window.h"

#include "exercises/gapfill/gui/gapname.h"
#include "exercises/gapfill/gui/gapprompts.h"
#include "exercises/gapfill/gui/gapspeech.h"

#include "core/appstate.h"
#include "core/checked.h"
#include "core/guard.h"
#include "core/twips.h"
#include "gui/announcer.h"
#include "gui/controls.h"
#include "gui/keymapper.h"
#include "gui/look.h"
#include "gui/showmessage.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace virbo {

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx6",
        .width = 9210,
        .height = 5820,
        .background = QColor(0xE0, 0xE0, 0xE0),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 12),
        .captionSuffix = QStringLiteral(": 6."),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in the first (in any) text field. "
            "Then press the \"Enter\" key. Go on."),
        .exitEndsProgram = false,
        .topmostAtLoad = true,
        .ownExercise = 6,
        .help = {"Command4", 1200, 975},
        .exit = {"Command3", 3240, 975},
        .goToLabelX = 4320,
        .goToLabelWidth = 2055,
        .goToLabelFont = layoutFont(QStringLiteral("MS Sans Serif"), 12),
        .goToLabelText = QColor(),
        .goToNames = {"Command12", "Command5", "Command6", "Command10", "Command7", "Command2"},
        .charName = "Command11",
        .charPlace = QRect(120, 5040, 735, 495),
        .chart = {"Label6", 1, QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x00, 0x00),
                  layoutFont(QStringLiteral("MS Sans Serif"), 12), QRect(120, 5520, 8895, 375),
                  true},
    };
    return frame;
}

const QColor gapBackground(0xD0, 0xC0, 0xC0);
const QColor pieceBackground(0xFF, 0xFF, 0xFF);
// The style's own grey is too faint to read on these backgrounds.
const QColor greyedText(0x60, 0x60, 0x60);
const QString restartCaption = QStringLiteral("&Restart");

// In high contrast a gap answered right, which is disabled, shows the selection's colours: the
// pieces of text, disabled too, keep the system's greyed text.
void setFieldColours(QLineEdit *field, const QColor &background, KeptColours::Mark mark)
{
    keepColours(field, KeptColours(background, Qt::black, mark, greyedText));
}
} // namespace

Ex6Window::Ex6Window(const AppState &appState, Toolkit &tools, Navigator &nav)
    : ExerciseWindow(appState, tools, nav, frameLayout())
{
    buildExercise();
    finishLoad(frameLayout().captionSuffix);
}

void Ex6Window::buildExercise()
{
    const QFont buttonFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    startButton_ = makeButton(area(), "Command1", QStringLiteral("&Start"), twRect(0, 0, 1215, 495),
                              buttonFont);
    solutionButton_ = makeButton(area(), "Command13", QStringLiteral("Sol&ution"),
                                 twRect(2160, 0, 1095, 495), buttonFont);

    // Enter reaches Next as the default button; the mouse must reach "&1" drawn over it.
    nextButton_ = makeButton(area(), "Command8", QStringLiteral("&Next"),
                             twRect(6360, 120, 375, 375), buttonFont);
    nextButton_->stackUnder(goToButton(1));
    setDefaultButton(nextButton_);

    instructionLabel_ = makeLabel(area(), "Label1", QStringLiteral("6. Fill in the gaps:"),
                                  twRect(120, 600, 2535, 375), font());
    describeWindow(instructionLabel_->text(), false);
    buildText();

    // The focus catcher lies beyond the right edge, which the text may have pushed out.
    focusCatcher_ =
        makeButton(area(), "Command9", QString(), twRect(9120, 0, 135, 375), buttonFont);
    focusCatcher_->setAccessibleName(QStringLiteral("First open gap"));
    placeOffstage(focusCatcher_);
    orderTabs();

    connect(startButton_, &QPushButton::clicked, this, [this] { guarded([&] { start(); }); });
    connect(nextButton_, &QPushButton::clicked, this, [this] {
        guarded([&] { check(focusWidget() == checkedAt(gaps_, run.currentGap())); });
    });
    connect(solutionButton_, &QPushButton::clicked, this, [this] { guarded([&] { solution(); }); });
    startButton_->setFocus();
}

void Ex6Window::buildText()
{
    const QFont pieceFont = layoutFont(QStringLiteral("MS Sans Serif"), 12, false);
    for (const Ex6Field &field : ex6Layout) {
        const int n = field.name.index;
        const QRect place = twRect(field.left, field.rowTop, field.width, ex6FieldHeight);
        if (field.name.kind == Ex6Field::Kind::Piece) {
            QLineEdit *piece = makeLineEdit(area(), arrayName("Text1", n).constData(),
                                            QStringLiteral("Text"), place, pieceFont, field.align);
            piece->setText(QString::fromUtf8(field.text));
            piece->setEnabled(false);
            piece->setFocusPolicy(Qt::NoFocus);
            setFieldColours(piece, pieceBackground, KeptColours::Mark::None);
            checkedAt(pieces_, n) = piece;
            continue;
        }
        QLineEdit *gap =
            makeLineEdit(area(), arrayName("Text2", n).constData(),
                         gapName(n + 1, ex6GapCount, false), place, font(), field.align);
        gap->setText(checkedAt(run.startTexts(), n));
        setFieldColours(gap, gapBackground, KeptColours::Mark::WhenDisabled);
        KeyMapper::install(gap, MapKey, [this] { return run.running(); });
        connect(gap, &QLineEdit::textChanged, this,
                [this] { guarded([&] { run.textChanged(); }); });
        checkedAt(gaps_, n) = gap;
    }
    describeGaps(gaps_, pieces_, ex6Layout);
}

void Ex6Window::orderTabs()
{
    QList<QWidget *> order{startButton_};
    for (QLineEdit *gap : gaps_)
        order.append(gap);
    order += {focusCatcher_, exitButton(),  helpButton(),  goToButton(2),
              goToButton(3), goToButton(4), goToButton(1), goToButton(5),
              goToButton(6), charButton(),  nextButton_,   solutionButton_};
    chainTabOrder(order);
}

int Ex6Window::gapNumber(const QObject *object) const
{
    if (!object)
        return -1;
    const auto found = std::find(gaps_.begin(), gaps_.end(), object);
    return found == gaps_.end() ? -1 : int(found - gaps_.begin());
}

QWidget *Ex6Window::answerField()
{
    const std::optional<int> gap = run.openCurrentGap();
    return gap ? checkedAt(gaps_, *gap) : nullptr;
}

bool Ex6Window::controlEvent(QWidget *control, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (gapNumber(control) >= 0)
            leaveReason = static_cast<QFocusEvent *>(event)->reason();
        break;
    case QEvent::MouseButtonRelease:
        if (auto *button = checkPending ? qobject_cast<QAbstractButton *>(control) : nullptr;
            button && area()->isAncestorOf(button)) {
            guarded([&] { releasedAfterLeavingGap(button, *static_cast<QMouseEvent *>(event)); });
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1 && gapNumber(control) >= 0) {
            // Outside a run the key goes on to the gap.
            bool shown = false;
            guarded([&] {
                if (const std::optional<Message> form = run.showForm()) {
                    shown = true;
                    showMessage(this, toolkit, state, *form);
                }
            });
            return shown;
        }
        break;
    default:
        break;
    }
    return false;
}

// After the widgets' own focus handling, which may have selected a gap's text.
void Ex6Window::focusMoved(QWidget *old, QWidget *now)
{
    // Only a move to another control of this window counts: a message box taking the focus,
    // or the menu, leaves the gap unjudged.
    if (!now || !area()->isAncestorOf(now))
        return;
    if (gapNumber(old) >= 0) {
        if (leaveReason == Qt::MouseFocusReason && qobject_cast<QAbstractButton *>(now))
            checkPending = true;
        else
            check(false);
        if (focusWidget() != now)
            return; // the check has already moved the focus on
    }
    if (const int n = gapNumber(now); n >= 0)
        gapGotFocus(n);
    else if (now == focusCatcher_)
        catcherGotFocus();
}

void Ex6Window::gapGotFocus(int gap)
{
    // The gap left for a button whose release never came is judged before the next one.
    if (run.running())
        judgePending();
    if (run.gapGotFocus(gap))
        checkedAt(gaps_, gap)->end(false);
}

void Ex6Window::judgePending()
{
    if (std::exchange(checkPending, false))
        check(false);
}

void Ex6Window::releasedAfterLeavingGap(QAbstractButton *button, const QMouseEvent &release)
{
    // A message box of the check takes the focus from the button, and with it the press that
    // its own release handling looks for: the click is made here instead.
    const bool clicks = release.button() == Qt::LeftButton && button->isDown() &&
                        button->rect().contains(release.position().toPoint());
    judgePending();
    button->setDown(false);
    if (clicks)
        button->click();
}

void Ex6Window::start()
{
    show(run.start());
}

void Ex6Window::check(bool focusInGap)
{
    const int judged = run.currentGap();
    const QString text = checkedAt(gaps_, judged)->text();
    const GapStep step = run.check(text, focusInGap);
    show(step);
    // Leaving a gap judged it, and the box said it was wrong: the learner hears which gap kept
    // the answer; the screen reader then says the gap the focus went to as the window returns.
    if (!focusInGap && step.message && !step.locked) {
        const QString kept = text.simplified();
        Announcer::announce(
            *this, QStringList{QStringLiteral("Gap %1 is still open").arg(judged + 1) +
                               (kept.isEmpty() ? QString() : QStringLiteral(" with ") + kept)});
    }
}

void Ex6Window::catcherGotFocus()
{
    if (const std::optional<int> gap = run.catcherGotFocus())
        checkedAt(gaps_, *gap)->setFocus(Qt::TabFocusReason);
}

void Ex6Window::solution()
{
    show(run.solution());
}

void Ex6Window::show(const GapStep &step)
{
    const QWidget *focusBefore = focusWidget();
    if (step.reopened)
        for (int n = 0; n < ex6GapCount; ++n) {
            QLineEdit *gap = checkedAt(gaps_, n);
            gap->setEnabled(true);
            nameGap(*gap, n + 1, ex6GapCount, false);
            // The window's own texts are no change of an answer.
            const QSignalBlocker quiet(gap);
            gap->setText(checkedAt(*step.reopened, n));
        }
    // The focus moves before a gap is locked, so that the locked gap has no focus to hand on.
    // A right answer hands it on along the tab order.
    if (step.focus == GapStep::Focus::Gap) {
        QLineEdit *gap = checkedAt(gaps_, step.focusGap);
        gap->setFocus(step.locked ? Qt::TabFocusReason : Qt::OtherFocusReason);
    }
    if (step.locked) {
        QLineEdit *gap = checkedAt(gaps_, *step.locked);
        nameGap(*gap, *step.locked + 1, ex6GapCount, true);
        gap->setEnabled(false);
    }
    if (step.message)
        showMessage(this, toolkit, state, *step.message);
    if (step.buttonsChanged) {
        startButton_->setEnabled(!run.running());
        startButton_->setText(run.hasEnded() ? restartCaption : QStringLiteral("&Start"));
    }
    if (step.focus == GapStep::Focus::StartButton)
        startButton_->setFocus();
    describeWindow(instructionLabel_->text(), run.running());
    Announcer::announce(*this, gapStepSaid(step, gaps_, focusBefore, run));
}

} // namespace virbo
