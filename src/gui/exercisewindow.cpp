#include "exercisewindow.h"

#include "accessiblefactory.h"
#include "announcer.h"
#include "artwork.h"
#include "centreonscreen.h"
#include "clientsize.h"
#include "controls.h"
#include "core/appstate.h"
#include "core/guard.h"
#include "core/keymap.h"
#include "core/twips.h"
#include "keychart.h"
#include "navigator.h"
#include "toolkit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace virbo {

namespace {
constexpr int topRowHeight = 495;
constexpr std::array<int, 6> goToX{6360, 6840, 7320, 7800, 8280, 8760};

bool isField(QObject *object)
{
    return qobject_cast<QLineEdit *>(object) || qobject_cast<QPlainTextEdit *>(object) ||
           qobject_cast<QTextEdit *>(object) || qobject_cast<QComboBox *>(object) ||
           qobject_cast<QAbstractSpinBox *>(object);
}
} // namespace

const QString ExerciseWindow::helpSecondParagraph = QStringLiteral(
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English "
    "keyboard, click the \"Char\" button. If you want that information to desappear, click "
    "again.");

ExerciseWindow::ExerciseWindow(const AppState &appState, Toolkit &tools, Navigator &nav,
                               const FrameLayout &table)
    : state(appState), toolkit(tools), navigator(nav), frame(table)
{
    installAccessibleFactory();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QLatin1String(frame.objectName));
    setWindowIcon(applicationIcon());
    setFont(frame.formFont);

    exerciseArea = new QWidget(this);
    exerciseArea->setObjectName(QStringLiteral("area"));
    setFormBackground(exerciseArea, frame.background);
    setCentralWidget(exerciseArea);

    const QFont topFont = layoutFont(QStringLiteral("MS Sans Serif"), 9.75);
    help = makeButton(area(), frame.help.name, QStringLiteral("&Help"),
                      twRect(frame.help.x, 0, frame.help.width, topRowHeight), topFont);
    exit = makeButton(area(), frame.exit.name, QStringLiteral("&Exit"),
                      twRect(frame.exit.x, 0, frame.exit.width, topRowHeight), topFont);

    QLabel *goToLabel = makeLabel(area(), "Label4", QStringLiteral("Go to exercise:"),
                                  twRect(frame.goToLabelX, 120, frame.goToLabelWidth, 375),
                                  frame.goToLabelFont, Qt::AlignHCenter);
    if (frame.goToLabelText.isValid())
        setColours(goToLabel, QColor(), frame.goToLabelText);

    const QFont goToFont = layoutFont(QStringLiteral("MS Sans Serif"), 13.5);
    for (int i = 0; i < 6; ++i) {
        goTos[i] = makeButton(area(), frame.goToNames[i], QStringLiteral("&%1").arg(i + 1),
                              twRect(goToX[i], 0, 495, 495), goToFont);
        // The caption is a digit only; a screen reader says where the button goes.
        goTos[i]->setAccessibleName(QStringLiteral("Go to exercise %1").arg(i + 1));
        goTos[i]->setEnabled(i + 1 != frame.ownExercise);
        connect(goTos[i], &QPushButton::clicked, this,
                [this, i] { guarded([&] { goTo(i + 1); }); });
    }

    new Announcer(this);

    chart = makeButton(area(), frame.charName, QStringLiteral("&Char"), twRect(frame.charPlace),
                       topFont);

    const FrameLayout::Chart &k = frame.chart;
    chartLabel = new KeyChart(area(), k.name, keyChartText(k.leadingSpaces));
    chartLabel->setGeometry(twRect(k.place));
    chartLabel->setFont(k.font);
    chartLabel->setWordWrap(k.wordWrap);
    setSingleBorder(chartLabel);
    setColours(chartLabel, k.background, k.text.isValid() ? k.text : QColor(Qt::black));
    chartLabel->hide();

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    onTop = options->addAction(QStringLiteral("On&Top"));
    onTop->setObjectName(QStringLiteral("mnuOntop"));
    onTop->setCheckable(true);

    connect(help, &QPushButton::clicked, this, [this] { guarded([&] { showHelp(); }); });
    connect(exit, &QPushButton::clicked, this, [this] { guarded([&] { exitWindow(); }); });
    connect(chart, &QPushButton::clicked, this, [this] { guarded([&] { toggleChart(); }); });
    connect(chartLabel, &KeyChart::letterChosen, this,
            [this](QChar letter) { guarded([&] { typeFromChart(letter); }); });
    connect(onTop, &QAction::triggered, this,
            [this](bool on) { guarded([&] { toggleOnTop(on); }); });

    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *old, QWidget *now) { guarded([&] { focusMoved(old, now); }); });
}

ExerciseWindow::~ExerciseWindow()
{
    // Closing the window moves the focus; the window's own handlers are gone by now.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
}

void ExerciseWindow::focusMoved(QWidget *, QWidget *) {}

bool ExerciseWindow::controlEvent(QWidget *, QEvent *)
{
    return false;
}

QPushButton *ExerciseWindow::goToButton(int exercise) const
{
    return exercise >= 1 && exercise <= 6 ? goTos[exercise - 1] : nullptr;
}

void ExerciseWindow::finishLoad(const QString &captionSuffix)
{
    const QSize client = clientSizeFor(*exerciseArea, frame.width, frame.height, offstage);
    if (offstage)
        offstage->move(std::max(offstage->x(), client.width()), offstage->y());
    fixWindowSize(*this, client + QSize(0, menuBar()->sizeHint().height()));
    centreOnScreen(*this, toolkit);
    setCaption(captionSuffix);
    if (frame.topmostAtLoad)
        onTop->trigger();
}

void ExerciseWindow::setCaption(const QString &captionSuffix)
{
    setWindowTitle(state.msgTitle + captionSuffix);
}

void ExerciseWindow::describeWindow(const QString &instruction, bool runOn)
{
    // A screen reader says the description with the title as the window opens and whenever a
    // box gives the window back: during a run it would repeat after every answer.
    const QString text = runOn ? QString() : instruction.simplified();
    if (accessibleDescription() != text)
        setAccessibleDescription(text);
}

void ExerciseWindow::goTo(int exercise)
{
    navigator.goToExercise(exercise, this);
}

void ExerciseWindow::showHelp()
{
    toolkit.messageBox(this, Toolkit::Icon::Information, state.msgTitle,
                       frame.helpFirstParagraph + QStringLiteral("\r\n\r\n") + helpSecondParagraph);
    focusAnswerField();
}

void ExerciseWindow::toggleChart()
{
    chartLabel->setVisible(chartLabel->isHidden());
    focusAnswerField();
}

void ExerciseWindow::typeFromChart(QChar letter)
{
    // As if typed: the field's own rules (read-only, key tables, change marks) apply.
    QWidget *field = answerField();
    if (!field)
        return;
    field->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

void ExerciseWindow::focusAnswerField()
{
    if (QWidget *field = answerField())
        field->setFocus();
}

void ExerciseWindow::toggleOnTop(bool on)
{
    toolkit.setTopmost(this, on);
}

void ExerciseWindow::exitWindow()
{
    if (frame.exitEndsProgram)
        navigator.endProgram();
    else
        navigator.backToMenu(this, exerciseOnShow());
}

// On the application, so one filter sees every control of the window, those made later too.
bool ExerciseWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    if (controlEvent(widget, event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (!isField(widget) || !defaultButton)
        return false;
    if (defaultButton->isEnabled())
        guarded([&] { defaultButton->click(); });
    return true;
}

} // namespace virbo
