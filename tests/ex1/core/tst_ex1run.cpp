#include "core/randomdraw.h"
#include "exercises/ex1/core/ex1material.h"
#include "exercises/ex1/core/ex1run.h"

#include <QTest>

#include <limits>
#include <stdexcept>

using namespace virbo;

using RunState = Ex1Run::RunState;
using Focus = Ex1Run::Focus;
using Shown = Ex1Run::Shown;

namespace {
const QString wrongText = QStringLiteral("It is wrong. Try again.");
const QString endText = QStringLiteral("You have accomplished the exercice. Congratulations.");

// Returns the scripted items as they are, offered or not, then the first offered; keeps what
// it was offered.
class ScriptedDraw : public RandomDraw
{
public:
    void script(const QList<int> &items) { scripted.append(items); }
    int randomInt(int lo, int) override { return lo; }
    int drawFrom(const QList<int> &candidates) override
    {
        offered = candidates;
        ++draws;
        if (!scripted.isEmpty())
            return scripted.takeFirst();
        if (candidates.isEmpty())
            throw std::out_of_range("nothing left to draw");
        return candidates.first();
    }

    QList<int> scripted;
    QList<int> offered;
    int draws = 0;
};

struct Material
{
    Material()
    {
        BaseWordList(words);
        AnswerList(answers);
    }
    Ex1List words;
    Ex1List answers;
};

// The ways a learner may put an answer into the two fields.
enum class Form { Ending, WholeInBase, WholeInEnding, SplitInTheMiddle, SpacesAround };

struct Typed
{
    QString baseWord;
    QString ending;
    QString logged;
};

Typed typedAs(Form form, const QString &word, const QString &answer)
{
    // The base word is kept as far as the answer begins with it (burgonya loses its a, which
    // comes back as á with the ending).
    qsizetype kept = 0;
    while (kept < word.size() && word.at(kept) == answer.at(kept))
        ++kept;
    const QString base = word.left(kept);
    const QString ending = answer.mid(kept);
    const QString logged = answer + QStringLiteral("; ");
    switch (form) {
    case Form::Ending:
        break;
    case Form::WholeInBase:
        return {answer, QString(), logged};
    case Form::WholeInEnding:
        return {QString(), answer, logged};
    case Form::SplitInTheMiddle:
        return {answer.left(answer.size() / 2), answer.mid(answer.size() / 2), logged};
    case Form::SpacesAround:
        // The log keeps the base word's spaces, not the ending's.
        return {QStringLiteral("  ") + base + QStringLiteral(" "),
                QStringLiteral(" ") + ending + QStringLiteral("  "),
                QStringLiteral("  ") + base + QStringLiteral(" ") + ending + QStringLiteral("; ")};
    }
    return {base, ending, logged};
}

// The items 1..35 in the order 1 + i * step mod 35, all of them when step shares no factor
// with 35.
QList<int> order(int step)
{
    QList<int> items;
    for (int i = 0; i < ex1ItemCount; ++i)
        items.append(1 + i * step % ex1ItemCount);
    return items;
}

QList<int> allItems()
{
    return order(1);
}

bool showsNothing(const Shown &shown)
{
    return !shown.clearLog && !shown.logEntry && !shown.emptyFields && !shown.baseWord &&
           !shown.message && !shown.emptyEnding && shown.focus == Focus::Unchanged;
}

// Answers every item right in the order drawn, up to the end of the run.
void finishRun(Ex1Run &run, const Material &material)
{
    while (run.answerable())
        run.next(material.answers[run.itemIndex()], QString());
}
} // namespace

Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(virbo::Ex1Run::RunState)

class TestEx1Run : public QObject
{
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void answers_data();
    void answers();
    void solution();
    void stepsThatDoNothing_data();
    void stepsThatDoNothing();
    void drawNotOffered_data();
    void drawNotOffered();
};

void TestEx1Run::wholeRun_data()
{
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<Form>("form");

    // clang-format off
    QTest::newRow("stored order, the ending typed") << allItems() << Form::Ending;
    QTest::newRow("stride 34, whole word in the base-word field") << order(34) << Form::WholeInBase;
    QTest::newRow("stride 8, whole word in the ending field") << order(8) << Form::WholeInEnding;
    QTest::newRow("stride 13, split in the middle") << order(13) << Form::SplitInTheMiddle;
    QTest::newRow("stride 2, spaces around both fields") << order(2) << Form::SpacesAround;
    // clang-format on
}

// Every item once, in the drawn order, each offered only while unasked, each right answer
// logged, and the end message exactly at the 35th; then Restart asks all of them again.
void TestEx1Run::wholeRun()
{
    QFETCH(QList<int>, items);
    QFETCH(Form, form);
    const Material material;
    ScriptedDraw draw;
    Ex1Run run(draw);
    QCOMPARE(run.state(), RunState::NotStarted);
    QVERIFY(run.startOpen());
    QVERIFY(!run.answerable());
    QCOMPARE(run.itemIndex(), 0);

    draw.script(items);
    Shown shown = run.start();
    QVERIFY(!shown.clearLog);
    QVERIFY(!shown.emptyFields); // the ending field keeps what it holds
    QVERIFY(!shown.message);
    QCOMPARE(run.state(), RunState::Asking);
    QVERIFY(!run.startOpen());
    QVERIFY(run.answerable());
    QList<int> left = allItems();
    for (int k = 0; k < ex1ItemCount; ++k) {
        const int item = items.at(k);
        QCOMPARE(draw.offered, left);
        left.removeOne(item);
        QCOMPARE(run.itemIndex(), item);
        QCOMPARE(shown.baseWord, material.words[item]);
        QCOMPARE(shown.focus, Focus::EndingField);

        const Typed typed = typedAs(form, material.words[item], material.answers[item]);
        shown = run.next(typed.baseWord, typed.ending);
        QVERIFY(!shown.message || !shown.message->beep);
        QVERIFY(!shown.emptyEnding);
        QVERIFY(shown.emptyFields);
        QCOMPARE(shown.logEntry, typed.logged);
        if (k < ex1ItemCount - 1) {
            QVERIFY(!shown.message);
            QCOMPARE(run.doneCount(), k + 1);
        }
    }
    QCOMPARE(draw.draws, ex1ItemCount);
    QVERIFY(!shown.baseWord);
    QCOMPARE(shown.message->icon, MessageIcon::Information);
    QCOMPARE(shown.message->text, endText);
    QCOMPARE(shown.focus, Focus::StartButton);
    QCOMPARE(run.state(), RunState::Finished);
    QCOMPARE(run.doneCount(), 0);
    QVERIFY(run.hasEnded());
    QVERIFY(run.startOpen());
    QVERIFY(!run.answerable());

    draw.script({items.last()});
    shown = run.start();
    QVERIFY(shown.clearLog);
    QCOMPARE(draw.offered, allItems());
    QCOMPARE(shown.baseWord, material.words[items.last()]);
    QCOMPARE(run.state(), RunState::Asking);
    QVERIFY(run.hasEnded());
}

void TestEx1Run::answers_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("baseWord");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("logged"); // empty: refused

    // clang-format off
    QTest::newRow("base word and ending") << 1 << "hajó" << "val" << "hajóval; ";
    QTest::newRow("split inside the base word") << 1 << "haj" << "óval" << "hajóval; ";
    QTest::newRow("lengthened vowel typed with the ending") << 3 << "burgony" << "ával" << "burgonyával; ";
    QTest::newRow("doubled consonant") << 13 << "autóbus" << "szal" << "autóbusszal; ";
    QTest::newRow("outer spaces ignored, base logged with them") << 1 << " hajó  " << "  val " << " hajó  val; ";
    QTest::newRow("empty fields") << 1 << "" << "" << "";
    QTest::newRow("the base word alone") << 1 << "hajó" << "" << "";
    QTest::newRow("whole word in both fields") << 1 << "hajóval" << "hajóval" << "";
    QTest::newRow("capital first letter") << 1 << "Hajó" << "val" << "";
    QTest::newRow("space inside the base word") << 1 << "ha jó" << "val" << "";
    QTest::newRow("a tab is not a space") << 1 << "hajó\t" << "val" << "";
    QTest::newRow("a line break is not a space") << 1 << "hajó" << "val\n" << "";
    // As a PDF, a web page or an on-screen keyboard brings them: each field prepared on its
    // own, and logged so.
    QTest::newRow("ó as o + U+0301 in the ending") << 1 << "haj" << "o\u0301val" << "hajóval; ";
    QTest::newRow("ő as o + U+030B in the base word") << 4 << "tanárno\u030b" << "vel" << "tanárnővel; ";
    QTest::newRow("no-break space at the end") << 1 << "hajó" << "val\u00a0" << "hajóval; ";
    QTest::newRow("no-break space before the base word, logged as a space") << 1 << "\u00a0hajó" << "val" << " hajóval; ";
    QTest::newRow("zero-width space in the ending") << 1 << "hajó" << "va\u200bl" << "hajóval; ";
    QTest::newRow("zero-width space after the base word") << 1 << "hajó\u200b" << "val" << "hajóval; ";
    QTest::newRow("soft hyphen in the base word") << 1 << "ha\u00adjó" << "val" << "hajóval; ";
    QTest::newRow("byte-order mark before the ending") << 1 << "hajó" << "\ufeffval" << "hajóval; ";
    QTest::newRow("an accent at the ending's start stays apart") << 3 << "burgonya" << "\u0301val" << "";
    QTest::newRow("no-break space inside the base word") << 1 << "ha\u00a0jó" << "val" << "";
    QTest::newRow("full-width ending") << 1 << "hajó" << "\uff56\uff41\uff4c" << "";
    QTest::newRow("final vowel not lengthened") << 3 << "burgonya" << "val" << "";
    QTest::newRow("consonant not doubled") << 13 << "autóbusz" << "zal" << "";
    QTest::newRow("another item's answer") << 1 << "bicikli" << "vel" << "";
    // clang-format on
}

// Right: logged, both fields emptied and the next word at once. Wrong: a beep and the stop
// box, then the ending goes; the item, the base word and the counts stay, and its right
// answer is taken next.
void TestEx1Run::answers()
{
    QFETCH(int, item);
    QFETCH(QString, baseWord);
    QFETCH(QString, ending);
    QFETCH(QString, logged);
    const Material material;
    ScriptedDraw draw;
    Ex1Run run(draw);
    draw.script({item, 30});
    run.start();

    Shown shown = run.next(baseWord, ending);
    if (!logged.isEmpty()) {
        QCOMPARE(shown.logEntry, logged);
        QVERIFY(shown.emptyFields);
        QVERIFY(!shown.message);
        QVERIFY(!shown.emptyEnding);
        QCOMPARE(shown.baseWord, material.words[30]);
        QCOMPARE(shown.focus, Focus::EndingField);
        QCOMPARE(run.itemIndex(), 30);
        QCOMPARE(run.doneCount(), 1);
        return;
    }
    QVERIFY(shown.message && shown.message->beep);
    QCOMPARE(shown.message->icon, MessageIcon::Stop);
    QCOMPARE(shown.message->text, wrongText);
    QVERIFY(shown.emptyEnding);
    QVERIFY(!shown.emptyFields);
    QVERIFY(!shown.logEntry);
    QVERIFY(!shown.baseWord);
    QCOMPARE(shown.focus, Focus::Unchanged);
    QCOMPARE(run.itemIndex(), item);
    QCOMPARE(run.doneCount(), 0);
    QCOMPARE(run.state(), RunState::Asking);
    QCOMPARE(draw.draws, 1);

    shown = run.next(material.answers[item], QString());
    QCOMPARE(shown.logEntry, material.answers[item] + QStringLiteral("; "));
    QCOMPARE(run.doneCount(), 1);
}

// Solution shows the answer and sends the focus to the base word, before and after a wrong
// answer; the item is neither skipped nor counted.
void TestEx1Run::solution()
{
    ScriptedDraw draw;
    Ex1Run run(draw);
    draw.script({4, 7});
    run.start();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Shown shown = run.solution();
        QCOMPARE(shown.message->icon, MessageIcon::Exclamation);
        QCOMPARE(shown.message->text, QStringLiteral("The correct solution is: tanárnővel"));
        QCOMPARE(shown.focus, Focus::BaseWordField);
        QVERIFY(!shown.message->beep && !shown.logEntry && !shown.baseWord && !shown.emptyEnding &&
                !shown.emptyFields);
        QCOMPARE(run.itemIndex(), 4);
        QCOMPARE(run.doneCount(), 0);
        QCOMPARE(run.state(), RunState::Asking);
        run.next(QStringLiteral("tanárnő"), QStringLiteral("val"));
    }
    QCOMPARE(draw.draws, 1);
    QVERIFY(run.next(QStringLiteral("tanárnő"), QStringLiteral("vel")).logEntry);
    QCOMPARE(run.itemIndex(), 7);
    QCOMPARE(run.doneCount(), 1);
}

void TestEx1Run::stepsThatDoNothing_data()
{
    QTest::addColumn<RunState>("moment");
    QTest::addColumn<QString>("step");

    QTest::newRow("Next before Start") << RunState::NotStarted << "next";
    QTest::newRow("Solution before Start") << RunState::NotStarted << "solution";
    QTest::newRow("Start during a run") << RunState::Asking << "start";
    QTest::newRow("Next after the end") << RunState::Finished << "next";
    QTest::newRow("Solution after the end") << RunState::Finished << "solution";
}

// What the window keeps closed is refused by the run too: nothing shown, nothing drawn, and
// an empty answer before Start is not taken for item 0's empty entry.
void TestEx1Run::stepsThatDoNothing()
{
    QFETCH(RunState, moment);
    QFETCH(QString, step);
    const Material material;
    ScriptedDraw draw;
    Ex1Run run(draw);
    if (moment != RunState::NotStarted) {
        draw.script({9});
        run.start();
    }
    if (moment == RunState::Finished)
        finishRun(run, material);
    QCOMPARE(run.state(), moment);
    const int item = run.itemIndex();
    const int done = run.doneCount();
    const int draws = draw.draws;

    Shown shown;
    if (step == QLatin1String("next"))
        shown = run.next(QString(), material.answers[run.itemIndex()]);
    else if (step == QLatin1String("solution"))
        shown = run.solution();
    else
        shown = run.start();
    QVERIFY(showsNothing(shown));
    QCOMPARE(run.state(), moment);
    QCOMPARE(run.itemIndex(), item);
    QCOMPARE(run.doneCount(), done);
    QCOMPARE(draw.draws, draws);
}

void TestEx1Run::drawNotOffered_data()
{
    QTest::addColumn<int>("stepsBefore"); // Start and the right answers before the bad draw
    QTest::addColumn<int>("drawn");

    QTest::newRow("0 at Start") << 0 << 0;
    QTest::newRow("36 at Start") << 0 << 36;
    QTest::newRow("the item on show, at the next draw") << 1 << 1;
    QTest::newRow("an item asked before") << 2 << 1;
    QTest::newRow("far outside") << 1 << std::numeric_limits<int>::min();
}

// A draw that names an item not offered stops the step with nothing changed, so the same
// step can be taken again.
void TestEx1Run::drawNotOffered()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, drawn);
    const Material material;
    ScriptedDraw draw;
    Ex1Run run(draw);
    const auto step = [&] {
        return run.state() == RunState::NotStarted
                   ? run.start()
                   : run.next(material.answers[run.itemIndex()], QString());
    };
    const QList<int> items = {1, 2, 3};
    draw.script(items.first(stepsBefore));
    for (int k = 0; k < stepsBefore; ++k)
        step();
    const RunState before = run.state();
    const int item = run.itemIndex();
    const int done = run.doneCount();

    draw.script({drawn});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, step());
    QCOMPARE(run.state(), before);
    QCOMPARE(run.itemIndex(), item);
    QCOMPARE(run.doneCount(), done);

    draw.script({5});
    const Shown shown = step();
    QCOMPARE(shown.baseWord, material.words[5]);
    QCOMPARE(run.itemIndex(), 5);
    QCOMPARE(run.state(), RunState::Asking);
    QCOMPARE(run.doneCount(), stepsBefore);
}

QTEST_GUILESS_MAIN(TestEx1Run)
#include "tst_ex1run.moc"
