#include "app/alap.h"
#include "app/sobre.h"
#include "common/normalise.h"
#include "exercises/drill/alak.h"
#include "exercises/drill/ex3material.h"
#include "exercises/drill/gyx2.h"
#include "exercises/ex1/gyx1.h"
#include "exercises/gapfill/ex5material.h"
#include "exercises/gapfill/ex6material.h"
#include "exercises/gapfill/gyx5.h"
#include "exercises/gapfill/gyx6.h"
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

// Seeded random sequences of what a learner can do, drawn from the real controls of whichever
// windows are open, with the windows' invariants checked after every step.
//   VIRBO_MONKEY_SEED     replays a run (the seed is printed at the start)
//   VIRBO_MONKEY_ACTIONS  how many actions in all (20000 unless told)
class TestMonkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void randomInput();
};

namespace {
const QString alphabet =
    QStringLiteral("';`\\[-0]=\":~|{_)}+/abcdeghiklmnorstvyzáéíóöőúüűÁÉŐ123456789 ,.?!\t");

// Every text a right answer can write into a transcript: what the checks below accept.
QSet<QString> drillLines()
{
    QSet<QString> lines;
    DrillRun material;
    for (int exercise : {2, 3, 4})
        material.prepare(exercise);
    for (const QString &answer : material.ex2Answers)
        lines.insert(answer);
    for (const QString &sentence : material.reportedSentences)
        lines.insert(sentence);
    for (int item = 0; item < ex3ItemCount; ++item) {
        QStringList forms;
        if (item < ex3NormalCount)
            forms.append(material.fixedAnswers.at(item));
        for (int person = 1; person <= 5; ++person) {
            QList<QString> verbs = material.verbList;
            const QString ending = alak(verbs, item, person);
            forms.append(verbs.at(item) + ending);
        }
        // The verb as shown also counts: Next after Plus compares with it.
        forms.append(material.verbList.at(item));
        QList<QString> before = material.gapBefore, after = material.gapAfter;
        applyPlusTexts(before, after, item);
        for (const QString &form : forms) {
            lines.insert(material.gapBefore.at(item) + form + material.gapAfter.at(item));
            lines.insert(before.at(item) + form + after.at(item));
        }
    }
    return lines;
}

class Monkey
{
public:
    explicit Monkey(quint32 seed) : random(seed) { app.toolkit.seed(seed); }

    void step();
    QString broken() const { return fault; }
    QString lastAction;

private:
    QList<QWidget *> windows() const;
    QWidget *pickWindow();
    template <typename T> QList<T *> usable(QWidget *window) const;
    QString randomText(int length);
    void act(QWidget *window);
    void answerRight(QWidget *window);
    void check();
    void checkGyx1(const Gyx1 &window);
    void checkGyx2(const Gyx2 &window);
    void checkGapText(const QWidget &window, const QString &gapPrefix, bool byLock, int done,
                      const std::function<bool(int, const QString &)> &isAnswer);
    void fail(const QString &what)
    {
        if (fault.isEmpty())
            fault = what + QStringLiteral(" after ") + lastAction;
    }
    int pick(int n) { return n > 0 ? int(random.bounded(quint32(n))) : 0; }

    TestApp app;
    QRandomGenerator random;
    QString fault;
    // What each exercise window showed before this step, to see how its record grew.
    QPointer<QWidget> watched;
    QString record;
    QSet<QString> recordedThisRun;
    bool started = false;
    int steps = 0;
    const QSet<QString> drillAnswers = drillLines();
};

QList<QWidget *> Monkey::windows() const
{
    QList<QWidget *> open;
    for (QWidget *window : {static_cast<QWidget *>(app.shell.menu()),
                            static_cast<QWidget *>(app.shell.about()), app.shell.exerciseWindow()})
        if (window)
            open.append(window);
    return open;
}

QWidget *Monkey::pickWindow()
{
    QList<QWidget *> open = windows();
    if (open.isEmpty() || app.shell.hasEnded()) {
        // The learner starts the program again.
        app.shell.goToExercise(1 + pick(6), nullptr);
        open = windows();
    }
    // Mostly the exercise window: that is where the learner works.
    QWidget *exercise = app.shell.exerciseWindow();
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
    const bool intoTranscript = focus->objectName() == QLatin1String("Text4");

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
    const QString answer = askSolution(window, app.toolkit).value_or(QString());
    auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (answer.isEmpty() || !field || field->window() != window)
        return;
    lastAction = QStringLiteral("answer \"%1\" in %2").arg(answer, field->objectName());
    if (auto *ending = window->findChild<QLineEdit *>("Text2");
        ending && dynamic_cast<Gyx1 *>(window))
        ending->clear();
    field->selectAll();
    typeText(field, answer);
    QTest::keyClick(field, Qt::Key_Return);
}

void Monkey::step()
{
    QWidget *window = pickWindow();
    if (!window)
        return;
    act(window);
    // What an event loop does between the learner's actions; painting every few steps is
    // enough to keep the queue short.
    if (++steps % 16 == 0)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check();
}

void Monkey::check()
{
    QWidget *window = app.shell.exerciseWindow();
    if (window != watched) {
        watched = window;
        record.clear();
        recordedThisRun.clear();
        started = false;
    }
    if (auto *gyx1 = dynamic_cast<Gyx1 *>(window))
        checkGyx1(*gyx1);
    else if (auto *gyx2 = dynamic_cast<Gyx2 *>(window))
        checkGyx2(*gyx2);
    else if (auto *gyx5 = dynamic_cast<Gyx5 *>(window)) {
        Ex5GapTexts they, we, you;
        ige3lista(they);
        ige1lista(we);
        ige1blista(you);
        checkGapText(*gyx5, QStringLiteral("Text1"), true, gyx5->runDoneCount(),
                     [&](int gap, const QString &text) {
                         return text == they.at(gap) || text == we.at(gap) || text == you.at(gap);
                     });
    } else if (auto *gyx6 = dynamic_cast<Gyx6 *>(window)) {
        Ex6GapTexts answers;
        AnswerList(answers);
        checkGapText(*gyx6, QStringLiteral("Text2"), false, gyx6->runDoneCount(),
                     [&](int gap, const QString &text) { return text == answers.at(gap); });
    }
}

void Monkey::checkGyx1(const Gyx1 &window)
{
    if (window.runDoneCount() < 0 || window.runDoneCount() >= ex1ItemCount ||
        window.runItemIndex() < 0 || window.runItemIndex() > ex1ItemCount)
        fail(QStringLiteral("gyx1 counters out of range"));
    const QString log = window.findChild<QPlainTextEdit *>("Text5")->toPlainText();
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

void Monkey::checkGyx2(const Gyx2 &window)
{
    const DrillRun &run = window.drillRun();
    if (run.doneCount < 0 || run.doneCount > run.itemCount || run.itemCount > ex3ItemCount ||
        run.itemIndex < 0 || run.itemIndex >= ex3ItemCount || run.plusMode < 0 || run.plusMode > 1)
        fail(QStringLiteral("gyx2 counters out of range"));
    const auto *start = window.findChild<QPushButton *>("Command1");
    if (!start->isEnabled() && !started)
        recordedThisRun.clear();
    started = !start->isEnabled();

    const auto *transcript = window.findChild<QPlainTextEdit *>("Text4");
    const QString text = transcript->toPlainText();
    if (QApplication::focusWidget() == transcript) {
        // The learner may type into the transcript; take what it holds as it stands.
        record = text;
        return;
    }
    if (!text.startsWith(record)) {
        if (!text.isEmpty())
            fail(QStringLiteral("gyx2 transcript changed other than by a right answer"));
        recordedThisRun.clear();
        record.clear();
    }
    for (const QString &line :
         text.mid(record.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!drillAnswers.contains(line))
            fail(QStringLiteral("gyx2 recorded \"%1\", which is no answer").arg(line));
        if (recordedThisRun.contains(line))
            fail(QStringLiteral("gyx2 recorded \"%1\" twice in a run").arg(line));
        recordedThisRun.insert(line);
    }
    record = text;
}

void Monkey::checkGapText(const QWidget &window, const QString &gapPrefix, bool byLock, int done,
                          const std::function<bool(int, const QString &)> &isAnswer)
{
    const auto *start = window.findChild<QPushButton *>("Command1");
    started = started || !start->isEnabled();
    if (!started)
        return;
    int closed = 0;
    for (int gap = 0;; ++gap) {
        const auto *field =
            window.findChild<QLineEdit *>(QStringLiteral("%1(%2)").arg(gapPrefix).arg(gap));
        if (!field)
            break;
        if (byLock ? !field->isReadOnly() : field->isEnabled())
            continue;
        ++closed;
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

void TestMonkey::randomInput()
{
    const quint32 seed = qEnvironmentVariableIsSet("VIRBO_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VIRBO_MONKEY_SEED"))
                             : QRandomGenerator::global()->generate();
    const int actions = qEnvironmentVariableIsSet("VIRBO_MONKEY_ACTIONS")
                            ? qEnvironmentVariableIntValue("VIRBO_MONKEY_ACTIONS")
                            : 20000;
    qInfo("seed %u, %d actions (replay with VIRBO_MONKEY_SEED=%u)", seed, actions, seed);

    Monkey monkey(seed);
    QElapsedTimer clock;
    clock.start();
    for (int done = 0; done < actions; ++done) {
        monkey.step();
        QVERIFY2(
            monkey.broken().isEmpty(),
            qPrintable(
                QStringLiteral("step %1, seed %2: %3").arg(done).arg(seed).arg(monkey.broken())));
    }
    qInfo("%d actions in %lld ms", actions, clock.elapsed());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
