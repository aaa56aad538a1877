#include "app/aboutbox.h"
#include "app/menuwindow.h"
#include "core/keymap.h"
#include "core/normalise.h"
#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/gui/drillwindow.h"
#include "exercises/ex1/gui/ex1window.h"
#include "exercises/gapfill/core/ex5material.h"
#include "exercises/gapfill/core/ex6material.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "exercises/gapfill/gui/ex6window.h"
#include "support/learner.h"
#include "support/testapp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

using namespace virbo;

// Seeded random sequences of what a learner can do, drawn from the real controls of whichever
// windows are open, with the windows' invariants checked after every step.
//   VIRBO_MONKEY_SEED     replays a run (0 to 4294967295; the replay command is printed)
//   VIRBO_MONKEY_ACTIONS  how many actions in all (decimal; 20000 unless told)
// Any Qt warning fails the run, except the offscreen platform's word on raise() and lower().
class TestMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void decimalSettings_data();
    void decimalSettings();
    void randomInput();
};

namespace {
const QString alphabet =
    QStringLiteral("';`\\[-0]=\":~|{_)}+/abcdeghiklmnorstvyzáéíóöőúüűÁÉŐ123456789 ,.?!\t");

// A whole decimal number up to `most`, digits only: no sign, spaces, octal or exponent.
std::optional<quint64> decimal(const QByteArray &text, quint64 most)
{
    if (text.isEmpty() || text.size() > 20 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 10);
    return ok && value <= most ? std::optional(value) : std::nullopt;
}

// The line a right answer to the item on show adds to the transcript; none when nothing
// could be judged.
std::optional<QString> lineOnShow(const DrillWindow &window)
{
    const DrillRun &run = window.drillRun();
    try {
        const QString answer = run.expectedAnswer();
        if (run.exerciseMode() != 3)
            return answer;
        return run.gapBefore().at(run.itemIndex()) + answer + run.gapAfter().at(run.itemIndex());
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
}

// Qt's warnings during the run; the platform messages that every raise() and lower() of a
// window draws offscreen are expected and dropped.
QStringList unexpectedWarnings;
QtMessageHandler qtHandler = nullptr;

void watchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtInfoMsg || type == QtDebugMsg) {
        qtHandler(type, context, message);
        return;
    }
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support lower()"))
        return;
    unexpectedWarnings.append(message);
    qtHandler(type, context, message);
}

class Monkey
{
public:
    explicit Monkey(quint32 seed) : random(seed) { freshProgram(); }

    void step();
    QString broken() const { return fault; }
    QString lastAction;

private:
    QList<QWidget *> windows() const;
    // The learner starts the program anew: a new shell, as after the program's end.
    void freshProgram();
    QWidget *pickWindow();
    template <typename T> QList<T *> usable(QWidget *window) const;
    QString randomText(int length);
    void act(QWidget *window);
    void answerRight(QWidget *window);
    bool accepted(QWidget *window, QLineEdit *field, const QString &answer,
                  const QString &recordBefore, qsizetype eventsBefore);
    // The log of right answers of an exercise window that keeps one.
    static QString recordOf(const QWidget *window);
    void check();
    void checkEnd();
    void checkEx1Window(const Ex1Window &window);
    void checkDrillWindow(const DrillWindow &window);
    // Closed gaps hold right answers and are as many as the run counts; `byLock`: a gap
    // closes read-only, else disabled.
    void checkGapText(const QWidget &window, const QPushButton *start,
                      const QList<const QLineEdit *> &gaps, bool byLock, int done,
                      const std::function<bool(int, const QString &)> &isAnswer);
    void fail(const QString &what)
    {
        if (fault.isEmpty())
            fault = what + QStringLiteral(" after ") + lastAction;
    }
    int pick(int n) { return n > 0 ? int(random.bounded(quint32(n))) : 0; }

    std::unique_ptr<TestApp> app;
    QRandomGenerator random;
    QString fault;
    // What each exercise window showed before this step, to see how its record grew.
    QPointer<QWidget> watched;
    QString record;
    QSet<QString> recordedThisRun;
    QSet<int> closedGaps;
    // The transcript line that a right answer to the drill item on show would add.
    std::optional<QString> lineBefore;
    bool started = false;
    int steps = 0;
};

void Monkey::freshProgram()
{
    app.reset();
    app = std::make_unique<TestApp>();
    app->toolkit.seed(random.generate());
    watched = nullptr;
}

QList<QWidget *> Monkey::windows() const
{
    QList<QWidget *> open;
    for (QWidget *window :
         {static_cast<QWidget *>(app->shell.menu()), static_cast<QWidget *>(app->shell.about()),
          app->shell.exerciseWindow()})
        if (window)
            open.append(window);
    return open;
}

QWidget *Monkey::pickWindow()
{
    QList<QWidget *> open = windows();
    if (open.isEmpty()) {
        // The learner opens an exercise again.
        app->shell.goToExercise(1 + pick(6), nullptr);
        open = windows();
    }
    // Mostly the exercise window: that is where the learner works.
    QWidget *exercise = app->shell.exerciseWindow();
    return exercise && pick(10) < 8 ? exercise : open.at(pick(int(open.size())));
}

template <typename T> QList<T *> Monkey::usable(QWidget *window) const
{
    QList<T *> found;
    for (T *widget : window->findChildren<T *>())
        if (widget->isEnabled() && widget->isVisibleTo(window))
            found.append(widget);
    return found;
}

QString Monkey::randomText(int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        const int kind = pick(20);
        if (kind == 0)
            text += QString::fromUtf8("😀");
        else if (kind == 1)
            text += QChar(char16_t(1 + pick(31)));
        else
            text += alphabet.at(pick(int(alphabet.size())));
    }
    return text;
}

void Monkey::act(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->window() != window)
        focus = window;
    // The transcript can be typed into, but what is typed there is no answer.
    const auto *drill = qobject_cast<DrillWindow *>(window);
    const bool intoTranscript = drill && focus == drill->transcript();

    switch (pick(11)) {
    case 0:
    case 1: {
        const auto buttons = usable<QAbstractButton>(window);
        if (buttons.isEmpty())
            return;
        QAbstractButton *button = buttons.at(pick(int(buttons.size())));
        lastAction = QStringLiteral("click ") + button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    case 2: {
        auto *bar = window->findChild<QMenuBar *>();
        QList<QAction *> items;
        if (bar)
            for (QAction *menu : bar->actions())
                if (menu->menu())
                    items += menu->menu()->actions();
        if (items.isEmpty())
            return;
        QAction *item = items.at(pick(int(items.size())));
        lastAction = QStringLiteral("menu ") + item->objectName();
        item->trigger();
        return;
    }
    case 3:
    case 4: {
        if (intoTranscript)
            return;
        const QString text = randomText(1 + pick(8));
        lastAction = QStringLiteral("type \"%1\" into %2").arg(text, focus->objectName());
        typeText(focus, text);
        return;
    }
    case 5: {
        static const Qt::Key keys[] = {Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Tab,
                                       Qt::Key_Backtab, Qt::Key_F1,    Qt::Key_Backspace,
                                       Qt::Key_Down,    Qt::Key_Up,    Qt::Key_Space};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        if (intoTranscript && (key == Qt::Key_Backspace || key == Qt::Key_Space))
            return;
        lastAction = QStringLiteral("key %1 in %2").arg(int(key)).arg(focus->objectName());
        QTest::keyClick(focus, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return;
    }
    case 6: {
        QList<QWidget *> fields;
        for (QWidget *field : usable<QWidget>(window))
            if (qobject_cast<QLineEdit *>(field) || qobject_cast<QPlainTextEdit *>(field) ||
                qobject_cast<QComboBox *>(field))
                fields.append(field);
        if (fields.isEmpty())
            return;
        QWidget *field = fields.at(pick(int(fields.size())));
        lastAction = QStringLiteral("mouse into ") + field->objectName();
        QTest::mouseClick(field, Qt::LeftButton);
        return;
    }
    case 7: {
        const auto combos = usable<QComboBox>(window);
        if (combos.isEmpty())
            return;
        QComboBox *combo = combos.first();
        if (pick(2) == 0) {
            lastAction = QStringLiteral("choose in ") + combo->objectName();
            combo->setFocus();
            QTest::keyClick(combo, pick(2) ? Qt::Key_Down : Qt::Key_Up);
        } else {
            lastAction = QStringLiteral("type into ") + combo->objectName();
            typeText(combo, randomText(1 + pick(5)));
        }
        return;
    }
    case 8:
    case 9:
        answerRight(window);
        return;
    default: {
        if (intoTranscript)
            return;
        const QString text = randomText(1 + pick(4000));
        lastAction =
            QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(focus->objectName());
        QApplication::clipboard()->setText(text);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    }
}

// A learner who asks for the solution and types it in, so that runs go on to their ends.
void Monkey::answerRight(QWidget *window)
{
    const QString answer = askSolution(window, app->toolkit).value_or(QString());
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (answer.isEmpty() || !field || field->window() != window)
        return;
    lastAction = QStringLiteral("answer \"%1\" in %2").arg(answer, field->objectName());
    if (auto *gyx1 = qobject_cast<Ex1Window *>(window))
        gyx1->endingField()->clear();
    const QString recordBefore = recordOf(window);
    const qsizetype eventsBefore = app->toolkit.events.size();
    field->selectAll();
    typeText(field, answer);
    QTest::keyClick(field, Qt::Key_Return);
    // A key of the table cannot type itself, so such an answer is not what reached the field.
    const bool typedAsShown = std::all_of(
        answer.begin(), answer.end(), [](QChar c) { return MapKey(c.unicode()) == c.unicode(); });
    if (typedAsShown && !accepted(window, field, answer, recordBefore, eventsBefore))
        fail(
            QStringLiteral("%1 refused its own solution \"%2\"").arg(window->objectName(), answer));
}

// Right: no wrong-answer message, and the answer logged, or its gap locked, or the run ended.
bool Monkey::accepted(QWidget *window, QLineEdit *field, const QString &answer,
                      const QString &recordBefore, qsizetype eventsBefore)
{
    const AppState &state = app->state;
    for (qsizetype i = eventsBefore; i < app->toolkit.events.size(); ++i) {
        const QString &message = app->toolkit.events.at(i).text;
        if (message == state.msgWrong || message == QLatin1String("It is wrong. Try again."))
            return false;
    }
    const QString after = recordOf(window);
    if (dynamic_cast<Ex1Window *>(window))
        return after == recordBefore + answer + QStringLiteral("; ") ||
               buttonCaptioned(window, QStringLiteral("Restart"));
    if (dynamic_cast<DrillWindow *>(window))
        return (after.startsWith(recordBefore) && after.size() > recordBefore.size()) ||
               buttonCaptioned(window, QStringLiteral("Restart"));
    if (dynamic_cast<Ex5Window *>(window))
        return field->isReadOnly();
    return !field->isEnabled();
}

QString Monkey::recordOf(const QWidget *window)
{
    if (const auto *gyx1 = qobject_cast<const Ex1Window *>(window))
        return gyx1->transcript()->toPlainText();
    if (const auto *gyx2 = qobject_cast<const DrillWindow *>(window))
        return gyx2->transcript()->toPlainText();
    return QString();
}

void Monkey::step()
{
    // The log of one step is all a check needs; kept longer it grows without bound.
    app->toolkit.clear();
    QWidget *window = pickWindow();
    if (!window)
        return;
    const auto *drill = dynamic_cast<DrillWindow *>(app->shell.exerciseWindow());
    lineBefore = drill ? lineOnShow(*drill) : std::nullopt;
    act(window);
    // What an event loop does between the learner's actions; painting every few steps is
    // enough to keep the queue short.
    if (++steps % 16 == 0)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (app->shell.hasEnded())
        checkEnd();
    else
        check();
}

// After End nothing of the program may be left on the screen; the learner starts it anew.
void Monkey::checkEnd()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            fail(QStringLiteral("%1 still shown after the end of the program")
                     .arg(window->objectName()));
    freshProgram();
}

void Monkey::check()
{
    QWidget *window = app->shell.exerciseWindow();
    if (window != watched) {
        watched = window;
        record.clear();
        recordedThisRun.clear();
        closedGaps.clear();
        started = false;
    }
    if (auto *gyx1 = dynamic_cast<Ex1Window *>(window))
        checkEx1Window(*gyx1);
    else if (auto *gyx2 = dynamic_cast<DrillWindow *>(window))
        checkDrillWindow(*gyx2);
    else if (auto *gyx5 = dynamic_cast<Ex5Window *>(window)) {
        std::array<Ex5GapTexts, ex5SubjectCount> bySubject;
        ige3lista(bySubject[0]);
        ige1lista(bySubject[1]);
        ige1blista(bySubject[2]);
        const Ex5Run &run = gyx5->ex5Run();
        checkGapText(*gyx5, gyx5->startButton(), {gyx5->gaps().begin(), gyx5->gaps().end()}, true,
                     run.doneCount(), [&](int gap, const QString &text) {
                         return text == bySubject.at(run.subjectNo()).at(gap);
                     });
    } else if (auto *gyx6 = dynamic_cast<Ex6Window *>(window)) {
        Ex6GapTexts answers;
        AnswerList(answers);
        checkGapText(*gyx6, gyx6->startButton(), {gyx6->gaps().begin(), gyx6->gaps().end()}, false,
                     gyx6->ex6Run().doneCount(),
                     [&](int gap, const QString &text) { return text == answers.at(gap); });
    }
}

void Monkey::checkEx1Window(const Ex1Window &window)
{
    const Ex1Run &run = window.ex1Run();
    if (run.doneCount() < 0 || run.doneCount() >= ex1ItemCount || run.itemIndex() < 0 ||
        run.itemIndex() > ex1ItemCount)
        fail(QStringLiteral("gyx1 counters out of range"));
    const QString log = window.transcript()->toPlainText();
    if (!log.startsWith(record) && !log.isEmpty())
        fail(QStringLiteral("gyx1 log changed other than by a right answer"));
    if (log.size() < record.size())
        recordedThisRun.clear();
    Ex1List answers;
    AnswerList(answers);
    for (const QString &entry : log.mid(log.startsWith(record) ? record.size() : 0)
                                    .split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const QString word = trimSpaces(entry);
        if (std::find(answers.begin() + 1, answers.end(), word) == answers.end())
            fail(QStringLiteral("gyx1 logged \"%1\", which is no answer").arg(word));
        if (recordedThisRun.contains(word))
            fail(QStringLiteral("gyx1 asked \"%1\" twice in a run").arg(word));
        recordedThisRun.insert(word);
    }
    record = log;
}

void Monkey::checkDrillWindow(const DrillWindow &window)
{
    const DrillRun &run = window.drillRun();
    if (run.doneCount() < 0 || run.doneCount() > run.itemCount() ||
        run.itemCount() > ex3ItemCount || run.itemIndex() < 0 || run.itemIndex() >= ex3ItemCount ||
        run.plusMode() < 0 || run.plusMode() > 1)
        fail(QStringLiteral("gyx2 counters out of range"));
    const QPushButton *start = window.startButton();
    if (!start->isEnabled() && !started)
        recordedThisRun.clear();
    started = !start->isEnabled();

    const QString text = recordOf(&window);
    if (!text.startsWith(record)) {
        if (!text.isEmpty())
            fail(QStringLiteral("gyx2 transcript changed other than by a right answer"));
        recordedThisRun.clear();
        record.clear();
    }
    const QStringList added = text.mid(record.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (added.size() > 1)
        fail(QStringLiteral("gyx2 recorded %1 lines at once").arg(added.size()));
    for (const QString &line : added) {
        if (line != lineBefore)
            fail(QStringLiteral("gyx2 recorded \"%1\", but the item on show wanted \"%2\"")
                     .arg(line, lineBefore.value_or(QStringLiteral("nothing"))));
        if (recordedThisRun.contains(line))
            fail(QStringLiteral("gyx2 recorded \"%1\" twice in a run").arg(line));
        recordedThisRun.insert(line);
    }
    record = text;
}

void Monkey::checkGapText(const QWidget &window, const QPushButton *start,
                          const QList<const QLineEdit *> &gaps, bool byLock, int done,
                          const std::function<bool(int, const QString &)> &isAnswer)
{
    started = started || !start->isEnabled();
    if (!started)
        return;
    int closed = 0;
    for (int gap = 0; gap < int(gaps.size()); ++gap) {
        const QLineEdit *field = gaps.at(gap);
        if (byLock ? !field->isReadOnly() : field->isEnabled()) {
            closedGaps.remove(gap);
            continue;
        }
        ++closed;
        // Judged when it closes: a later change of the subject leaves a closed gap as it was.
        if (closedGaps.contains(gap))
            continue;
        closedGaps.insert(gap);
        if (!isAnswer(gap, trimSpaces(field->text())))
            fail(QStringLiteral("%1 gap %2 closed on \"%3\"")
                     .arg(window.objectName())
                     .arg(gap)
                     .arg(field->text()));
    }
    if (closed != done)
        fail(QStringLiteral("%1: %2 gaps closed, %3 answered right")
                 .arg(window.objectName())
                 .arg(closed)
                 .arg(done));
}
} // namespace

void TestMonkey::initTestCase()
{
    initTestFonts();
}

void TestMonkey::decimalSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<quint64>("most");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint64>("value");
    constexpr quint64 seedMost = std::numeric_limits<quint32>::max();
    constexpr quint64 countMost = std::numeric_limits<quint64>::max();
    QTest::newRow("seed over 2^31")
        << QByteArray("2878351102") << seedMost << true << 2878351102ULL;
    QTest::newRow("largest seed") << QByteArray("4294967295") << seedMost << true << seedMost;
    QTest::newRow("leading zero is decimal") << QByteArray("0123") << seedMost << true << 123ULL;
    QTest::newRow("seed past 32 bits") << QByteArray("4294967296") << seedMost << false << 0ULL;
    QTest::newRow("negative") << QByteArray("-1") << seedMost << false << 0ULL;
    QTest::newRow("plus sign") << QByteArray("+5") << seedMost << false << 0ULL;
    QTest::newRow("spaces") << QByteArray(" 5") << seedMost << false << 0ULL;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << seedMost << false << 0ULL;
    QTest::newRow("empty") << QByteArray() << seedMost << false << 0ULL;
    QTest::newRow("exponent") << QByteArray("1e6") << countMost << false << 0ULL;
    QTest::newRow("count over 2^31")
        << QByteArray("3000000000") << countMost << true << 3000000000ULL;
    QTest::newRow("largest count")
        << QByteArray("18446744073709551615") << countMost << true << countMost;
    QTest::newRow("count past 64 bits")
        << QByteArray("18446744073709551616") << countMost << false << 0ULL;
}

void TestMonkey::decimalSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(quint64, most);
    QFETCH(bool, valid);
    QFETCH(quint64, value);
    const std::optional<quint64> parsed = decimal(text, most);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestMonkey::randomInput()
{
    // A setting that is given must mean what it says; a slip fails here, not as seed 0.
    const auto setting = [](const char *name, quint64 most, quint64 fallback) {
        if (!qEnvironmentVariableIsSet(name))
            return std::optional<quint64>(fallback);
        return decimal(qgetenv(name), most);
    };
    const std::optional<quint64> seedSetting =
        setting("VIRBO_MONKEY_SEED", std::numeric_limits<quint32>::max(),
                QRandomGenerator::global()->generate());
    const std::optional<quint64> actionSetting =
        setting("VIRBO_MONKEY_ACTIONS", std::numeric_limits<quint64>::max(), 20000);
    QVERIFY2(seedSetting, qPrintable("VIRBO_MONKEY_SEED must be a decimal number from 0 to "
                                     "4294967295, not \"" +
                                     qgetenv("VIRBO_MONKEY_SEED") + '"'));
    QVERIFY2(actionSetting, qPrintable("VIRBO_MONKEY_ACTIONS must be a decimal number, not \"" +
                                       qgetenv("VIRBO_MONKEY_ACTIONS") + '"'));
    const auto seed = quint32(*seedSetting);
    const quint64 actions = *actionSetting;
    const QString replay = QStringLiteral("VIRBO_MONKEY_SEED=%1 VIRBO_MONKEY_ACTIONS=%2 "
                                          "QT_QPA_PLATFORM=offscreen %3 -maxwarnings 0 randomInput")
                               .arg(seed)
                               .arg(actions)
                               .arg(QCoreApplication::applicationFilePath());
    qInfo("seed %u, %llu actions; replay with:\n  %s", seed, actions, qPrintable(replay));

    unexpectedWarnings.clear();
    qtHandler = qInstallMessageHandler(watchWarnings);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(qtHandler); });
    Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    for (quint64 done = 0; done < actions; ++done) {
        monkey.step();
        const QString fault = !unexpectedWarnings.isEmpty()
                                  ? QStringLiteral("Qt warned: ") + unexpectedWarnings.first()
                                  : monkey.broken();
        QVERIFY2(fault.isEmpty(),
                 qPrintable(
                     QStringLiteral("step %1: %2\nreplay with: %3").arg(done).arg(fault, replay)));
    }
    qInfo("%llu actions in %lld ms", actions, clock.elapsed());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
