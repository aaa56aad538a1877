#include "ex5window.h"

#include "exercises/gapfill/gui/gaplock.h"
#include "exercises/gapfill/gui/gapname.h"
#include "exercises/gapfill/gui/gapprompts.h"
#include "exercises/gapfill/gui/gapspeech.h"

#include "core/appstate.h"
#include "core/checked.h"
#include "core/colours.h"
#include "core/guard.h"
#include "core/twips.h"
#include "gui/announcer.h"
#include "gui/controls.h"
#include "gui/keymapper.h"
#include "gui/latecompleter.h"
#include "gui/showmessage.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace virbo {

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx5",
        .width = 9240,
        .height = 5880,
        .background = QColor(0xF0, 0xF0, 0xF0),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 12),
        .captionSuffix = QStringLiteral(": 5."),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
            "\"Enter\" key. Go on."),
        .exitEndsProgram = false,
        .topmostAtLoad = true,
        .ownExercise = 5,
        .help = {"Command9", 2160, 1095},
        .exit = {"Command3", 3240, 1095},
        .goToLabelX = 4440,
        .goToLabelWidth = 1935,
        .goToLabelFont = layoutFont(QStringLiteral("Arial"), 12),
        .goToLabelText = QColor(),
        .goToNames = {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12"},
        .charName = "Command10",
        .charPlace = QRect(240, 4920, 975, 495),
        .chart = {"Label3", 0, QColor(0x40, 0x40, 0x40), QColor(0xFF, 0xFF, 0xC0),
                  layoutFont(QStringLiteral("Times New Roman"), 13.5), QRect(240, 5400, 8895, 375),
                  false},
    };
    return frame;
}

const QColor pieceBackground(0xF0, 0xF0, 0xF0);
const QColor comboBackground(0x00, 0xC0, 0x00);

// The text sits inside the frame drawn from (120, 1080) to (9120, 4560).
constexpr int frameLeft = 120, frameTop = 1080, frameRight = 9120, frameBottom = 4560;
constexpr int framePadding = 120;
// A piece is as wide as its text plus the field's inner margins.
constexpr int pieceMargin = 90;
} // namespace

Ex5Window::Ex5Window(const AppState &appState, Toolkit &tools, Navigator &nav)
    : ExerciseWindow(appState, tools, nav, frameLayout()), run(appState.msgWrong)
{
    buildControls();
    buildText();
    // The texts and their font are the same at every open.
    static const int widestSubject = widestRowOfAnySubject();
    for (const Ex5Field &field : ex5Layout)
        if (field.name.kind == Ex5Field::Kind::Piece)
            checkedAt(pieces_, field.name.index)->setText(QString::fromUtf8(field.text));
    buildFrameLines(std::max(widestSubject, arrangeRows()));
    describeGaps(gaps_, pieces_, ex5Layout);
    setTabOrderOfWindow();
    // The window opens on the first control of the tab order.
    gaps_[0]->setFocus();

    connect(startButton_, &QPushButton::clicked, this, [this] { guarded([&] { start(); }); });
    connect(solutionButton_, &QPushButton::clicked, this,
            [this] { guarded([&] { showSolution(); }); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { guarded([&] { check(); }); });
    connect(combo_, &QComboBox::activated, this, [this] { guarded([&] { chooseSubject(); }); });

    finishLoad(frameLayout().captionSuffix);
}

Ex5Window::~Ex5Window()
{
    // The list's field loses the focus as the window goes, and a subject typed otherwise than
    // the list has it is chosen then: by a window that is no more.
    disconnect(combo_, nullptr, this, nullptr);
}

void Ex5Window::buildControls()
{
    const QFont buttonFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    startButton_ = makeButton(area(), "Command1", QStringLiteral("&Start"), twRect(0, 0, 1095, 495),
                              buttonFont);
    solutionButton_ = makeButton(area(), "Command4", QStringLiteral("S&olution"),
                                 twRect(1080, 0, 1095, 495), buttonFont);
    // Its access key is also the Options menu's, which Alt+O opens.
    solutionButton_->setAccessibleDescription(
        QStringLiteral("Alt+O opens the Options menu; reach Solution with Tab"));
    nextButton_ = makeButton(area(), "Command2", QStringLiteral("&Next"),
                             twRect(4080, 4800, 1095, 495), buttonFont);
    nextButton_->setEnabled(false);
    setDefaultButton(nextButton_);

    instructionLabel_ = makeLabel(area(), "Label2", QStringLiteral("5. Fill in the gaps."),
                                  twRect(240, 720, 5175, 375), font());
    describeWindow(instructionLabel_->text(), false);

    combo_ = new QComboBox(area());
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setAccessibleName(QStringLiteral("Subject"));
    combo_->setGeometry(twRect(4560, 600, 2295, 420));
    combo_->setFont(font());
    makeEditableCompletingLate(*combo_);
    combo_->lineEdit()->setAccessibleName(QStringLiteral("Subject"));
    markHungarian(combo_->lineEdit());
    combo_->setInsertPolicy(QComboBox::NoInsert);
    for (const char *subject : ex5Subjects)
        combo_->addItem(QString::fromUtf8(subject));
    setColours(combo_, comboBackground, Qt::black);
}

void Ex5Window::buildText()
{
    const QFont pieceFont = layoutFont(QStringLiteral("Times New Roman"), 12, false);
    const QFont gapFont = layoutFont(QStringLiteral("Times New Roman"), 12);
    int pieceNo = 0;
    for (const Ex5Field &field : ex5Layout) {
        const int n = field.name.index;
        const QRect place = twRect(field.left, field.rowTop, field.width, field.height);
        if (field.name.kind == Ex5Field::Kind::Gap) {
            QLineEdit *gap =
                makeLineEdit(area(), arrayName("Text1", n).constData(),
                             gapName(n + 1, ex5GapCount, false), place, gapFont, field.align);
            gap->setText(QString::fromUtf8(field.text));
            // Open in look, but no typing before the first Start.
            setColours(gap, QColor::fromRgb(state.palettes.editable), Qt::black);
            gap->setReadOnly(run.gapLocked(n));
            KeyMapper::install(gap, MapKey);
            checkedAt(gaps_, n) = gap;
        } else {
            QLineEdit *piece = makeLineEdit(area(), arrayName("Text2", n).constData(),
                                            QStringLiteral("Text part %1").arg(++pieceNo), place,
                                            pieceFont, field.align);
            piece->setFrame(false);
            // The second piece takes typing; nothing checks it and Start rewrites it.
            piece->setReadOnly(n != 1);
            setColours(piece, pieceBackground, Qt::black);
            checkedAt(pieces_, n) = piece;
        }
    }
}

void Ex5Window::buildFrameLines(int widestRow)
{
    // The designed frame is widened where a row of text would reach it.
    const int left = tw(frameLeft), top = tw(frameTop), bottom = tw(frameBottom);
    const int right = std::max(tw(frameRight), widestRow + tw(framePadding));
    // Lines three pixels thick, centred on the frame's edges.
    struct Line
    {
        const char *name;
        QFrame::Shape shape;
        QRect place;
    };
    const std::array<Line, 4> lines{{
        {"Line1", QFrame::HLine, QRect(left - 1, top - 1, right - left + 3, 3)},
        {"Line2", QFrame::VLine, QRect(right - 1, top - 1, 3, bottom - top + 3)},
        {"Line3", QFrame::HLine, QRect(left - 1, bottom - 1, right - left + 3, 3)},
        {"Line4", QFrame::VLine, QRect(left - 1, top - 1, 3, bottom - top + 3)},
    }};
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line &line = lines[n];
        auto *rule = frameLines_[n] = new QFrame(area());
        rule->setObjectName(QLatin1String(line.name));
        rule->setFrameShape(line.shape);
        rule->setFrameShadow(QFrame::Plain);
        rule->setLineWidth(3);
        rule->setGeometry(line.place);
    }
}

void Ex5Window::setTabOrderOfWindow()
{
    QList<QWidget *> order(gaps_.begin(), gaps_.end());
    order << startButton_ << solutionButton_ << exitButton() << nextButton_ << helpButton()
          << charButton() << combo_;
    for (QLineEdit *piece : pieces_)
        if (piece)
            order << piece;
    for (int exercise = 1; exercise <= 6; ++exercise)
        order << goToButton(exercise);
    chainTabOrder(order);
}

Ex5Window::RowPlaces Ex5Window::placeRows(const std::function<int(int piece)> &pieceWidth)
{
    // The gaps keep their designed widths, each piece is as wide as its text. The designed
    // piece widths were drawn for other fonts and for one subject only.
    RowPlaces places;
    int rowTop = -1;
    int x = 0;
    for (std::size_t n = 0; n < ex5Layout.size(); ++n) {
        const Ex5Field &field = ex5Layout[n];
        if (field.rowTop != rowTop) {
            rowTop = field.rowTop;
            x = tw(field.left);
        }
        const int width = field.name.kind == Ex5Field::Kind::Gap
                              ? tw(field.width)
                              : pieceWidth(field.name.index) + tw(pieceMargin);
        places[n] = QRect(x, tw(rowTop), width, tw(field.height));
        x += width;
    }
    return places;
}

namespace {
int rowsEnd(const Ex5Window::RowPlaces &places)
{
    int widest = 0;
    for (const QRect &place : places)
        widest = std::max(widest, place.x() + place.width());
    return widest;
}
} // namespace

int Ex5Window::arrangeRows()
{
    // The pieces the learner cannot type into hold the designed texts in one font, the same at
    // every open: each is measured once.
    static QHash<QString, int> designedWidths;
    const RowPlaces places = placeRows([this](int piece) {
        const QLineEdit *widget = checkedAt(pieces_, piece);
        const QString text = widget->text();
        if (!widget->isReadOnly())
            return QFontMetrics(widget->font()).horizontalAdvance(text);
        auto found = designedWidths.constFind(text);
        if (found == designedWidths.cend())
            found =
                designedWidths.insert(text, QFontMetrics(widget->font()).horizontalAdvance(text));
        return *found;
    });
    for (std::size_t n = 0; n < ex5Layout.size(); ++n) {
        const Ex5Field &field = ex5Layout[n];
        QLineEdit *widget = field.name.kind == Ex5Field::Kind::Gap
                                ? checkedAt(gaps_, field.name.index)
                                : checkedAt(pieces_, field.name.index);
        widget->setGeometry(places[n]);
    }
    return rowsEnd(places);
}

Ex5Window::RowPlaces Ex5Window::subjectPlaces(int subject) const
{
    std::array<QString, std::tuple_size_v<Pieces>> texts;
    for (const Ex5SubjectText &row : ex5SubjectTexts)
        checkedAt(texts, row.piece) = QString::fromUtf8(checkedAt(row.bySubject, subject));
    // Every piece has the same font.
    const QFontMetrics metrics(checkedAt(pieces_, 0)->font());
    return placeRows([&](int piece) { return metrics.horizontalAdvance(checkedAt(texts, piece)); });
}

int Ex5Window::widestRowOfAnySubject() const
{
    int widest = 0;
    for (int subject = 0; subject < ex5SubjectCount; ++subject)
        widest = std::max(widest, rowsEnd(subjectPlaces(subject)));
    return widest;
}

void Ex5Window::writeSubjectTexts(int subject)
{
    for (const Ex5SubjectText &row : ex5SubjectTexts)
        checkedAt(pieces_, row.piece)
            ->setText(QString::fromUtf8(checkedAt(row.bySubject, subject)));
}

QWidget *Ex5Window::answerField()
{
    const std::optional<int> gap = run.openCurrentGap();
    return gap ? checkedAt(gaps_, *gap) : nullptr;
}

void Ex5Window::focusMoved(QWidget *, QWidget *now)
{
    // Sent after the field's own focus handling, which selects the whole text on Tab.
    const auto found = std::find(gaps_.begin(), gaps_.end(), now);
    if (found != gaps_.end())
        gapGotFocus(int(found - gaps_.begin()));
}

void Ex5Window::chooseSubject()
{
    show(run.chooseSubject(combo_->currentText()));
}

void Ex5Window::start()
{
    show(run.start());
}

void Ex5Window::check()
{
    QLineEdit &gap = *checkedAt(gaps_, run.currentGap());
    show(run.check(gap.text()));
}

void Ex5Window::showSolution()
{
    show(run.showSolution());
}

void Ex5Window::gapGotFocus(int gap)
{
    run.gapGotFocus(gap);
    QLineEdit &field = *checkedAt(gaps_, gap);
    field.setCursorPosition(int(field.text().size()));
}

void Ex5Window::focusGap(int gap)
{
    QLineEdit &field = *checkedAt(gaps_, gap);
    const bool moves = !field.hasFocus();
    field.setFocus();
    // A focus that moves here reaches gapGotFocus through focusMoved; one that was here
    // already, or stays out while the window is not active, does not.
    if (!moves || !field.hasFocus())
        gapGotFocus(gap);
}

void Ex5Window::show(const GapStep &step)
{
    const QWidget *focusBefore = focusWidget();
    if (step.squeezed)
        setTextIfChanged(*checkedAt(gaps_, step.squeezed->gap), step.squeezed->text);
    if (step.reopened)
        for (int n = 0; n < int(gaps_.size()); ++n) {
            gaps_[n]->setText(checkedAt(*step.reopened, n));
            showGap(n);
        }
    if (step.wording) {
        writeSubjectTexts(*step.wording);
        arrangeRows();
        describeGaps(gaps_, pieces_, ex5Layout);
    }
    if (step.locked)
        showGap(*step.locked);
    if (step.message)
        showMessage(this, toolkit, state, *step.message);
    if (step.buttonsChanged)
        showButtons();
    if (step.focus == GapStep::Focus::Gap)
        focusGap(step.focusGap);
    else if (step.focus == GapStep::Focus::StartButton)
        startButton_->setFocus();
    describeWindow(instructionLabel_->text(), !run.startOpen());
    Announcer::announce(*this, gapStepSaid(step, gaps_, focusBefore, run));
}

void Ex5Window::showGap(int gap)
{
    QLineEdit &field = *checkedAt(gaps_, gap);
    const bool locked = run.gapLocked(gap);
    // setGapLocked turns the field from the other state into this one, whatever it showed.
    bool shown = !locked;
    setGapLocked(field, shown, state.palettes);
    nameGap(field, gap + 1, ex5GapCount, locked);
}

void Ex5Window::showButtons()
{
    startButton_->setEnabled(run.startOpen());
    startButton_->setText(run.hasEnded() ? QStringLiteral("&Restart") : QStringLiteral("&Start"));
    nextButton_->setEnabled(run.running());
}

} // namespace virbo
