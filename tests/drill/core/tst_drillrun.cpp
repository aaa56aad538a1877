/*
 * Drives DrillRun, the engine behind exercises 2, 3 and 4, without a window, and compares what it
 * judges, logs and shows with the word lists or with texts spelled out in the rows. ScriptedDraw
 * replaces chance, so a test decides which item and person come next, and Material holds the lists
 * as filled, as the yardstick. Some tests call start, pickItem, rightAnswer and endRun directly;
 * others play written steps, through act on those same calls or through press on the window's
 * events. The describe functions turn a View or a Step into one line of text for the comparison.
 */
#include "core/appstate.h"
#include "core/randomdraw.h"
#include "exercises/drill/core/drillrun.h"
#include "exercises/drill/core/ex2material.h"
#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/ex4material.h"
#include "exercises/drill/core/verbform.h"

#include <QTest>

#include <stdexcept>

using namespace virbo;

using RunState = DrillRun::RunState;

namespace {
// Draws what the test scripts: an item that is not among the candidates counts as a miss.
class ScriptedDraw : public RandomDraw
{
public:
    // Appends, so numbers left over from an earlier call are drawn before the new ones.
    void script(const QList<int> &values) { scripted.append(values); }
    // Keeps the range asked for, which wholeRun checks to be 1 to 5, and gives lo once the script
    // is empty, so a test may leave the person out.
    int randomInt(int lo, int hi) override
    {
        personRange = {lo, hi};
        return scripted.isEmpty() ? lo : scripted.takeFirst();
    }
    // An empty script yields -1, which is no item index, so it takes the same path as a number not
    // on offer: the miss is counted and the first candidate returned. The engine offers its items
    // in ascending order, so an unscripted run asks them in that order. candidates must not be
    // empty, as first() needs an element.
    int drawFrom(const QList<int> &candidates) override
    {
        lastCandidates = candidates;
        const int value = scripted.isEmpty() ? -1 : scripted.takeFirst();
        if (!candidates.contains(value)) {
            ++misses;
            return candidates.first();
        }
        return value;
    }

    QList<int> scripted;
    QList<int> lastCandidates;
    QPair<int, int> personRange;
    int misses = 0;
};

// 0..n-1 in the order i * step mod n, a whole permutation when step and n share no factor.
QList<int> permutation(int n, int step)
{
    // For n = 8 and step = 3 this gives 0, 3, 6, 1, 4, 7, 2, 5. With a shared factor, say step =
    // 2, it would repeat 0, 2, 4, 6 and leave out the odd items.
    QList<int> order;
    for (int i = 0; i < n; ++i)
        order.append(i * step % n);
    return order;
}

// Both ends count: range(0, 7) has eight items, the candidates of a fresh normal run of exercise
// 2.
QList<int> range(int lo, int hi)
{
    QList<int> items;
    for (int i = lo; i <= hi; ++i)
        items.append(i);
    return items;
}

// The material as the engine should judge it, read from the lists directly.
struct Material
{
    Material()
    {
        // The initialisers at the end of the struct have given each list its full length before
        // this body runs, so the fill functions get lists with a place for every item.
        kerdlista(ex2Questions);
        kulcslista(ex2Answers);
        felel(ex2KeyWords);
        haromalista(gapBefore);
        haromblista(gapAfter);
        haromiglista(verbs);
        haromklista(fixedAnswers);
        ReportedList(reportedSentences);
        kerd4lista(sayVerbs);
    }
    // person matters only in exercise 3 Plus, where verbForm builds the verb for it; the other
    // cases ignore it. fixedAnswers covers just the normal items of exercise 3, so an item beyond
    // them must come with plus set.
    QString answer(int exercise, bool plus, int item, int person) const
    {
        if (exercise == 2)
            return ex2Answers.at(item);
        if (exercise == 4)
            return reportedSentences.at(item);
        if (!plus)
            return fixedAnswers.at(item);
        return verbForm(verbs, item, person);
    }
    // What the lists on show hold of an item, filled or asked: the question, the verb or
    // the verb of saying.
    QString shown(int exercise, int item) const
    {
        return exercise == 2 ? ex2Questions.at(item)
                             : (exercise == 3 ? verbs.at(item) : sayVerbs.at(item));
    }
    // The whole sentence exercise 3 logs, with the Plus wording where there is one.
    QString sentence(bool plus, int item, const QString &verb) const
    {
        // Copies, because applyPlusTexts changes the lists it gets, and the members must keep the
        // normal wording for other calls.
        QList<QString> before = gapBefore, after = gapAfter;
        if (plus)
            applyPlusTexts(before, after, item);
        return before.at(item) + verb + after.at(item);
    }

    QList<QString> ex2Questions = QList<QString>(ex2ItemCount);
    QList<QString> ex2Answers = QList<QString>(ex2ItemCount);
    QList<QString> ex2KeyWords = QList<QString>(ex2ItemCount);
    QList<QString> gapBefore = QList<QString>(ex3ItemCount);
    QList<QString> gapAfter = QList<QString>(ex3ItemCount);
    QList<QString> verbs = QList<QString>(ex3ItemCount);
    QList<QString> fixedAnswers = QList<QString>(ex3NormalCount);
    QList<QString> reportedSentences = QList<QString>(ex4ItemCount);
    QList<QString> sayVerbs = QList<QString>(ex4ItemCount);
};

// Counterpart of Material::shown on the engine's side. Both must pick the same list for an
// exercise, as wholeRun compares the two entries to see that asking an item left its text alone.
const QList<QString> &shownList(const DrillRun &run)
{
    return run.exerciseMode() == 2 ? run.ex2Questions()
                                   : (run.exerciseMode() == 3 ? run.verbList() : run.sayVerbs());
}

// The view in words, so that a failing row says what differs.
QString describe(const DrillRun::View &view)
{
    QStringList words;
    // The order here is the order of the words in the rows of view_data, so moving an entry breaks
    // their expected texts.
    const std::pair<bool, const char *> flags[] = {
        {view.startOpen, "Start"},  {view.nextOpen, "Next"},          {view.restart, "Restart"},
        {view.verbFields, "verbs"}, {view.plusButton, "Plus"},        {view.plusHint, "hint"},
        {view.speaker, "speaker"},  {view.shortInstruction, "short"},
    };
    for (const auto &[on, word] : flags)
        if (on)
            words << QString::fromLatin1(word);
    // A negative person leaves no word, so a row without "person" also checks that no picture is
    // shown.
    if (view.person >= 0)
        words << QStringLiteral("person %1").arg(view.person);
    return words.join(QLatin1Char(' '));
}

// One step of the window's handlers on the engine: "start ITEM [PERSON]", "right" (the item on
// show answered right, then what follows it), "run" (right answers to the end of the run),
// "plus", "to EXERCISE".
void act(DrillRun &run, ScriptedDraw &draw, const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &verb = words.first();
    if (verb == QLatin1String("start")) {
        // A start draws one item, plus a person in exercise 3 Plus; further numbers wait. In
        // "start 0 1" for exercise 3 normal, 0 comes at once and 1 is taken by the pick that a
        // following "right" makes.
        for (int k = 1; k < words.size(); ++k)
            draw.script({words.at(k).toInt()});
        run.start();
        run.pickItem();
    } else if (verb == QLatin1String("right") || verb == QLatin1String("run")) {
        // Two kinds of end meet here. The last answer in exercise 3, and an answer after Plus,
        // report endsRun and need endRun; otherwise exercises 2 and 4 end inside pickItem, which
        // then returns something other than ItemShown. pickItem stands first in the loop
        // condition, so that "right" too moves on to the next item before the loop stops.
        do {
            if (run.rightAnswer(run.expectedAnswer()).endsRun) {
                run.endRun();
                return;
            }
        } while (run.pickItem() == DrillRun::Pick::ItemShown && verb == QLatin1String("run"));
    } else if (verb == QLatin1String("plus")) {
        run.plus();
    } else if (verb == QLatin1String("to")) {
        run.changeExercise(words.at(1).toInt());
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}
// A step in words, so that a failing row says what differs: what Text1 and the transcript get,
// the boxes in order and where the focus goes.
QString describe(const DrillRun::Step &step)
{
    const auto box = [](const Message &message) {
        // Indexed by the number of the icon's enum value, so the order must follow that of the
        // enum.
        const char *icons[] = {"information", "exclamation", "stop"};
        return QStringLiteral("%1%2: %3")
            .arg(QLatin1String(icons[int(message.icon)]),
                 message.beep ? QStringLiteral(", beep") : QString(), message.text);
    };
    // The parts come in this fixed order, whatever the step holds. An optional that is unset
    // leaves no part, while one set to an empty string shows as "Text1 ''": that is how the rows
    // tell a field that is emptied from one left as it was.
    QStringList parts;
    for (const DrillRun::Reminder &reminder : step.reminders)
        parts << QStringLiteral("'%1' %2 '%3'")
                     .arg(reminder.under, box(reminder.message), reminder.after);
    if (step.tidied)
        parts << QStringLiteral("tidied '%1'").arg(*step.tidied);
    if (step.clearTranscript)
        parts << QStringLiteral("clear");
    if (step.transcriptLine)
        parts << QStringLiteral("log '%1'").arg(*step.transcriptLine);
    if (step.answerLine)
        parts << QStringLiteral("Text1 '%1'").arg(*step.answerLine);
    if (step.verb)
        parts << QStringLiteral("Text2 '%1'").arg(*step.verb);
    if (step.message)
        parts << box(*step.message);
    if (step.focus == DrillRun::Focus::AnswerField)
        parts << QStringLiteral("focus answer");
    if (step.focus == DrillRun::Focus::StartButton)
        parts << QStringLiteral("focus Start");
    if (step.newItem)
        parts << QStringLiteral("new item");
    return parts.join(QStringLiteral(" | "));
}

// The window's events on the engine: "start ITEM [PERSON]", "enter TEXT" ("enter right" types
// the expected answer), "solution", "plus", "to EXERCISE"; the step of the last.
DrillRun::Step press(DrillRun &run, ScriptedDraw &draw, const QString &event)
{
    const QString verb = event.section(QLatin1Char(' '), 0, 0);
    // Only the first space is dropped: "enter  x  y" types " x  y", which the rows about squeezed
    // spaces need.
    const QString rest = event.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("start")) {
        // Numbers beyond what this start draws wait for the next item, as in "start 7 0", where 0
        // comes up after the right answer.
        for (const QString &value : rest.split(QLatin1Char(' ')))
            draw.script({value.toInt()});
        return run.pressStart();
    }
    if (verb == QLatin1String("enter")) {
        // The expected answer depends on the item on show, so it is read at the moment of the
        // event.
        const QString typed = rest == QLatin1String("right") ? run.expectedAnswer() : rest;
        return run.pressNext(typed, typed);
    }
    if (verb == QLatin1String("solution"))
        return run.pressSolution();
    if (verb == QLatin1String("plus"))
        return run.pressPlus();
    return run.goToExercise(rest.toInt());
}
} // namespace

class TestDrillRun : public QObject
{
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void plusInMidRun_data();
    void plusInMidRun();
    void changeBeyondList_data();
    void changeBeyondList();
    void view_data();
    void view();
    void steps_data();
    void steps();
    void preparedAnswers_data();
    void preparedAnswers();
};

void TestDrillRun::wholeRun_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QList<int>>("order");

    // No step shares a factor with its length (3 and 8, 5 and 22, 3 and 10, 7 and 50, 2 and 9, 4
    // and 19), so every item comes up once. The lengths double as the expected itemCount.
    QTest::newRow("2 normal") << 2 << false << permutation(8, 3);
    QTest::newRow("2 Plus") << 2 << true << permutation(22, 5);
    QTest::newRow("3 normal") << 3 << false << permutation(10, 3);
    QTest::newRow("3 Plus") << 3 << true << permutation(50, 7);
    QTest::newRow("4 normal") << 4 << false << permutation(9, 2);
    QTest::newRow("4 Plus") << 4 << true << permutation(19, 4);
}

// Every item of the variant once, in the scripted order, each right answer logged, and the
// end exactly after the last: at the draw after it in exercises 2 and 4, at its answer in 3.
void TestDrillRun::wholeRun()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(QList<int>, order);
    const Material material;
    ScriptedDraw draw;
    const AppState state;
    DrillRun run(exercise, draw, state);
    if (plus)
        run.plus();
    QCOMPARE(run.state(), RunState::NotStarted);

    run.start();
    QCOMPARE(run.state(), RunState::Asking);
    QCOMPARE(run.itemCount(), int(order.size()));
    // The items still to be asked, in ascending order. Lists compare by order too, so the engine
    // must offer exactly these and in this order.
    QList<int> left = range(0, int(order.size()) - 1);
    for (int k = 0; k < order.size(); ++k) {
        const int item = order.at(k);
        const int person = k % 5 + 1;
        // Only exercise 3 Plus draws a person after the item; a person queued in another variant
        // would be taken as the next item.
        draw.script(exercise == 3 && plus ? QList<int>{item, person} : QList<int>{item});
        QCOMPARE(run.pickItem(), DrillRun::Pick::ItemShown);
        QCOMPARE(draw.lastCandidates, left);
        QCOMPARE(run.itemIndex(), item);
        if (exercise == 3) {
            // Exercise 3 counts an item when it is shown, the others when it is answered right,
            // hence the two places where doneCount is compared with k + 1.
            QCOMPARE(run.doneCount(), k + 1);
            QCOMPARE(run.personPicture(), plus ? person : fixedPerson(item));
            if (plus)
                QCOMPARE(draw.personRange, qMakePair(1, 5));
        }
        left.removeOne(item);

        const QString expected = material.answer(exercise, plus, item, person);
        QCOMPARE(run.expectedAnswer(), expected);
        // The added spaces must count neither in the judging nor in the log, which is compared
        // below with the text without them.
        const QString typed = QStringLiteral("  ") + expected + QStringLiteral(" ");
        QVERIFY(run.isRight(typed));
        const DrillRun::Accepted accepted = run.rightAnswer(typed);
        // Asked, yet still as filled: the window may show it again.
        QCOMPARE(shownList(run).at(item), material.shown(exercise, item));
        QCOMPARE(accepted.transcriptLine,
                 exercise == 3 ? material.sentence(plus, item, expected) : expected);
        if (exercise != 3)
            QCOMPARE(run.doneCount(), k + 1);
        const bool last = k == order.size() - 1;
        QCOMPARE(accepted.endsRun, exercise == 3 && last);
        // Even the last right answer leaves the run Asking; the end comes with endRun or with the
        // next pickItem.
        QCOMPARE(run.state(), RunState::Asking);
    }
    QCOMPARE(draw.misses, 0);

    // endRun keeps itemCount, whereas the draw that finds nothing left sets it to 0. Either way
    // the run is Finished, doneCount is 0 and there is nothing to answer.
    if (exercise == 3) {
        run.endRun();
        QCOMPARE(run.itemCount(), int(order.size()));
    } else {
        QCOMPARE(run.pickItem(), DrillRun::Pick::RunComplete);
        QCOMPARE(run.itemCount(), 0);
    }
    QCOMPARE(run.state(), RunState::Finished);
    QCOMPARE(run.doneCount(), 0);
    QVERIFY(run.hasEnded());
    QVERIFY(!run.answerable());

    // Restart asks every item again.
    run.start();
    // Only the item is queued: in exercise 3 Plus the person falls back to the lowest, 1.
    draw.script({order.first()});
    QCOMPARE(run.pickItem(), DrillRun::Pick::ItemShown);
    QCOMPARE(draw.lastCandidates, range(0, int(order.size()) - 1));
}

void TestDrillRun::plusInMidRun_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("plusItem"); // beyond the normal variant's range
    QTest::addColumn<int>("plusCount");

    // Each item lies past the normal count (8, 10 and 9) yet inside the Plus count, so it can come
    // up only if the full list is on offer.
    QTest::newRow("2") << 2 << 21 << ex2ItemCount;
    QTest::newRow("3") << 3 << 42 << ex3ItemCount;
    QTest::newRow("4") << 4 << 18 << ex4ItemCount;
}

// Plus drops the run but leaves its item to be answered, which then ends it; the next
// Start is a Plus run over every item of the exercise.
void TestDrillRun::plusInMidRun()
{
    QFETCH(int, exercise);
    QFETCH(int, plusItem);
    QFETCH(int, plusCount);
    const Material material;
    ScriptedDraw draw;
    const AppState state;
    DrillRun run(exercise, draw, state);
    run.start();
    // Item 1 gets answered and item 2 stays on show, so Plus meets a run with one item done and
    // one pending.
    draw.script({1, 2});
    run.pickItem();
    run.rightAnswer(material.answer(exercise, false, 1, 0));
    run.pickItem();
    QCOMPARE(run.itemIndex(), 2);

    run.plus();
    QCOMPARE(run.state(), RunState::Dropped);
    QVERIFY(run.answerable());
    QCOMPARE(run.plusMode(), 1);
    QCOMPARE(run.itemCount(), 0);
    QCOMPARE(run.doneCount(), 0);
    QCOMPARE(run.itemIndex(), 2);
    const DrillRun::Accepted accepted = run.rightAnswer(material.answer(exercise, false, 2, 0));
    // The run ends although only two items were asked: a dropped run has no next item.
    QVERIFY(accepted.endsRun);
    // Exercises 2 and 4 log only the answers of a prepared run.
    QCOMPARE(accepted.transcriptLine.has_value(), exercise == 3);
    run.endRun();
    QCOMPARE(run.state(), RunState::Finished);

    run.start();
    QCOMPARE(run.itemCount(), plusCount);
    // The 3 is the person in exercise 3 Plus. Exercises 2 and 4 draw no person, so there it stays
    // queued, and no later pick takes it.
    draw.script({plusItem, 3});
    QCOMPARE(run.pickItem(), DrillRun::Pick::ItemShown);
    QCOMPARE(draw.lastCandidates, range(0, plusCount - 1));
    QCOMPARE(run.itemIndex(), plusItem);
    QCOMPARE(run.doneCount(), exercise == 3 ? 1 : 0);
    QCOMPARE(run.expectedAnswer(), material.answer(exercise, true, plusItem, 3));

    // Plus after the end of a run leaves nothing to answer.
    run.endRun();
    run.plus();
    // Not Dropped as above, since no item is pending. hasEnded outlives Plus, just as Restart
    // stays in the view row "3 Plus after the end".
    QCOMPARE(run.state(), RunState::NotStarted);
    QVERIFY(run.hasEnded());
}

void TestDrillRun::changeBeyondList_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("normalCount");

    // Item 40 is past the 22 items of exercise 2; 30 and 20 are past the 19 of exercise 4, whose
    // last index is 18.
    QTest::newRow("3 Plus to 2") << 3 << 40 << 2 << 8;
    QTest::newRow("3 Plus to 4") << 3 << 30 << 4 << 9;
    QTest::newRow("2 Plus to 4") << 2 << 20 << 4 << 9;
    // Exercise 3 has 50 items, so 15 has a sentence there, but the change leaves Plus and the
    // normal variant has only 10 fixed answers.
    QTest::newRow("2 Plus to 3: past the fixed answers") << 2 << 15 << 3 << 10;
}

// A change of exercise in a Plus run keeps the item index, which may lie beyond the new
// exercise's lists: judging it then refuses, and the next Start is a normal run of the new one.
void TestDrillRun::changeBeyondList()
{
    QFETCH(int, from);
    QFETCH(int, item);
    QFETCH(int, to);
    QFETCH(int, normalCount);
    ScriptedDraw draw;
    const AppState state;
    DrillRun run(from, draw, state);
    run.plus();
    run.start();
    // In exercise 3 Plus the 2 is the person. In exercise 2 it stays queued and becomes the item
    // of the later run, ahead of the 0 scripted there; the last checks hold for both because they
    // look at the candidates, not at the item.
    draw.script({item, 2});
    run.pickItem();
    QCOMPARE(run.itemIndex(), item);

    run.changeExercise(to);
    QCOMPARE(run.exerciseMode(), to);
    QCOMPARE(run.plusMode(), 0);
    QCOMPARE(run.state(), RunState::Dropped);
    // The refusal has to be an exception: were a missing answer taken as an empty one, the empty
    // text in the next check would count as right.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.expectedAnswer());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.isRight(QString()));
    QCOMPARE(run.itemIndex(), item);

    run.start();
    QCOMPARE(run.itemCount(), normalCount);
    draw.script({0, 1});
    QCOMPARE(run.pickItem(), DrillRun::Pick::ItemShown);
    QCOMPARE(draw.lastCandidates, range(0, normalCount - 1));
    QCOMPARE(run.state(), RunState::Asking);
}

void TestDrillRun::view_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");

    // Opened on 2, the speaker label shows, though a later change to 2 hides it: the view depends
    // on the way taken, not just on the exercise.
    QTest::newRow("2 opened") << 2 << QStringList{} << "Start Plus hint speaker";
    QTest::newRow("3 opened") << 3 << QStringList{} << "Start verbs Plus hint speaker";
    QTest::newRow("3 item 0, its fixed person")
        << 3 << QStringList{"start 0"} << "Next verbs Plus hint speaker person 2";
    // "right" draws the queued 1, and person 4 is the fixed one of that item, not a scripted
    // number.
    QTest::newRow("3 next item, its person")
        << 3 << QStringList{"start 0 1", "right"} << "Next verbs Plus hint speaker person 4";
    // Start opens while Next stays open, since item 0 can still be answered. The picture goes at
    // once, as do the Plus button and its hint.
    QTest::newRow("3 Plus in a run: Next still judges")
        << 3 << QStringList{"start 0", "plus"} << "Start Next verbs speaker";
    QTest::newRow("3 Plus run, drawn person")
        << 3 << QStringList{"plus", "start 7 4"} << "Next verbs speaker person 4";
    QTest::newRow("3 Plus, to 2: Plus back, Label1 not")
        << 3 << QStringList{"start 0", "plus", "to 2"} << "Start Next Plus short";
    // Plus hides the hint, and changing exercise does not return it. A normal Start in exercise 3
    // does, whereas the one in exercise 4 in the next row does not.
    QTest::newRow("back to 3: a normal Start brings Label1")
        << 3 << QStringList{"start 0", "plus", "to 2", "to 3", "start 1"}
        << "Next verbs Plus hint short person 4";
    QTest::newRow("2 Plus, to 4, Start: still no Label1")
        << 2 << QStringList{"plus", "to 4", "start 0"} << "Next Plus speaker short";
    QTest::newRow("3 to 4 hides the picture")
        << 3 << QStringList{"start 0", "to 4"} << "Start Next Plus hint speaker short";
    QTest::newRow("4 to 3 keeps the speaker label")
        << 4 << QStringList{"to 3"} << "Start verbs Plus hint speaker short";
    // Exercise 3 leaves the speaker label as it finds it: shown when coming straight from 4,
    // hidden after a visit to 2.
    QTest::newRow("to 2 hides it, and 3 keeps that")
        << 4 << QStringList{"to 2", "to 3"} << "Start verbs Plus hint short";
    // Only item 0 is scripted; the rest come by ScriptedDraw's fallback, in ascending order.
    QTest::newRow("2 whole run") << 2 << QStringList{"start 0", "run"}
                                 << "Start Restart Plus hint speaker";
    QTest::newRow("3 whole run, endRun clears the picture")
        << 3 << QStringList{"start 0", "run"} << "Start Restart verbs Plus hint speaker";
    // Restart stays set during the second run: it tells that a run has ended, not that none is
    // going.
    QTest::newRow("4 Restart") << 4 << QStringList{"start 0", "run", "start 1"}
                               << "Next Restart Plus hint speaker";
    QTest::newRow("3 Plus after the end")
        << 3 << QStringList{"start 0", "run", "plus"} << "Start Restart verbs speaker";
    QTest::newRow("4 right answer after Plus ends the run")
        << 4 << QStringList{"start 3", "plus", "right"} << "Start Restart speaker";
}

// Everything the window shows of a run follows from the engine's state, through whole runs,
// Plus and changes of exercise.
void TestDrillRun::view()
{
    QFETCH(int, opened);
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    ScriptedDraw draw;
    const AppState state;
    DrillRun run(opened, draw, state);
    for (const QString &step : steps)
        act(run, draw, step);
    QCOMPARE(describe(run.view()), shown);
}

void TestDrillRun::steps_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("step");     // the last event's
    QTest::addColumn<QString>("question"); // Label3 after it
    QTest::addColumn<QString>("bracket");  // Label6 after it

    // The expected texts are put together from a fresh AppState and the word lists, so the rows
    // need not repeat the wording.
    const AppState state;
    const Material material;
    const QString q7 = material.ex2Questions.at(7);
    const QString k7 = QStringLiteral("(") + material.ex2KeyWords.at(7) + QStringLiteral(")");
    const QString a7 = material.ex2Answers.at(7);
    const QString wrong = QStringLiteral("exclamation, beep: ") + state.msgWrong;
    const QString fullStop = QStringLiteral("exclamation: ") + state.msgFullStop;
    const QString capital = QStringLiteral("exclamation, beep: ") + state.msgCapital;
    // The two ends of a run bring different boxes: this one, without a beep, when the draw finds
    // nothing left, and the stop box below when the answer itself ends the run. The rows compare
    // every character.
    const QString endOfRun = QStringLiteral(
        "exclamation: The exercise has been accomplished. If you want to restart it, click "
        "the \"Restart\" button.");
    const QString endRun = QStringLiteral(
        "stop, beep: The exercise has been accomplished. If you want to restart it, click "
        "the\"Restart\" button.");

    // clang-format off
    QTest::newRow("2 Start: the first question indented")
        << 2 << QStringList{"start 7"} << "Text1 ' ' | focus answer | new item" << "  " + q7 << k7;
    // The typed " x  y" is squeezed to " x y" under the first box, then trimmed and given its full
    // stop. The capital is already in place under the second box, so its two texts are the same,
    // and only then is "X y." judged.
    QTest::newRow("2 both reminders, in order, then wrong")
        << 2 << QStringList{"start 7", "enter  x  y"}
        << "' x y' " + fullStop + " 'x y.' | 'X y.' " + capital + " 'X y.' | tidied 'X y.' | " + wrong
        << "  " + q7 << k7;
    QTest::newRow("2 the capital alone")
        << 2 << QStringList{"start 7", "enter x."} << "'X.' " + capital + " 'X.' | tidied 'X.' | " + wrong
        << "  " + q7 << k7;
    QTest::newRow("2 right: logged, the next question without its indent")
        << 2 << QStringList{"start 7 0", "enter right"}
        << "tidied '" + a7 + "' | log '" + a7 + "' | Text1 ' ' | focus answer | new item"
        << material.ex2Questions.at(0) << "(" + material.ex2KeyWords.at(0) + ")";
    // Only item 0 is scripted, so the fallback asks 0 to 7 in order. Item 7 is therefore the
    // eighth and last, which is why its answer is logged and its key word remains.
    QTest::newRow("2 the last right answer: the question goes, its key word stays")
        << 2 << QStringList{"start 0", "enter right", "enter right", "enter right", "enter right",
                            "enter right", "enter right", "enter right", "enter right"}
        << "tidied '" + material.ex2Answers.at(7) + "' | log '" + material.ex2Answers.at(7) + "' | " + endOfRun + " | focus Start"
        << "" << k7;
    // The two trailing spaces become one, and none is trimmed away. Exercise 3 takes a verb, not a
    // sentence, so no reminder of a full stop or a capital comes.
    QTest::newRow("3 wrong: Text1 squeezed, the verb takes the focus back")
        << 3 << QStringList{"start 5", "enter  x  "} << "tidied ' x ' | " + wrong + " | focus answer" << "" << "";
    // There is no log part, as exercise 4 logs only in a prepared run and Plus dropped this one.
    // For the same reason the answer ends the run instead of bringing a next item.
    QTest::newRow("4 right after Plus: endRun, the fields emptied")
        << 4 << QStringList{"start 3", "plus", "enter right"}
        << "tidied '" + material.reportedSentences.at(3) + "' | Text1 '' | Text2 '' | " + endRun + " | focus Start"
        << "" << "";
    QTest::newRow("Solution")
        << 2 << QStringList{"start 7", "solution"}
        << "information: The correct solution is: " + a7 + " | focus answer" << "  " + q7 << k7;
    // An empty text means a step that asks for nothing: no box, no change of a field, no move of
    // the focus.
    QTest::newRow("Solution with no item on show") << 2 << QStringList{"solution"} << "" << "" << "";
    QTest::newRow("Plus empties the transcript, the fields and the labels")
        << 2 << QStringList{"start 7", "plus"} << "clear | Text1 '' | Text2 '' | focus Start" << "" << "";
    QTest::newRow("a change of exercise keeps the fields")
        << 2 << QStringList{"start 7", "to 4"} << "clear | focus Start" << "" << "";
    // clang-format on
}

// What each event of the window leaves for it to show, in the order the window shows it.
void TestDrillRun::steps()
{
    QFETCH(int, opened);
    QFETCH(QStringList, events);
    QFETCH(QString, step);
    QFETCH(QString, question);
    QFETCH(QString, bracket);
    ScriptedDraw draw;
    const AppState state;
    DrillRun run(opened, draw, state);
    // Each event overwrites the step before, so only the last is compared; the earlier ones just
    // bring the engine into the state the row needs.
    DrillRun::Step last = run.opened();
    for (const QString &event : events)
        last = press(run, draw, event);
    QCOMPARE(describe(last), step);
    QCOMPARE(last.view.questionText, question);
    QCOMPARE(last.view.bracketText, bracket);
}

void TestDrillRun::preparedAnswers_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("logged"); // empty: wrong

    // clang-format off
    QTest::newRow("2/7 ő as o + U+030B") << 2 << 7 << "Az ismero\u030bseimmel utazom." << "Az ismerőseimmel utazom.";
    QTest::newRow("2/7 no-break space between words") << 2 << 7 << "Az\u00a0ismerőseimmel utazom." << "Az ismerőseimmel utazom.";
    QTest::newRow("2/7 zero-width space before the full stop") << 2 << 7 << "Az ismerőseimmel utazom\u200b." << "Az ismerőseimmel utazom.";
    QTest::newRow("2/7 soft hyphen and no-break space at the end") << 2 << 7 << "Az ismerőseimmel utazom.\u00ad\u00a0" << "Az ismerőseimmel utazom.";
    // A tab is not turned into a space as the no-break space is, so the sentence stays wrong.
    QTest::newRow("2/7 tab between words") << 2 << 7 << "Az\tismerőseimmel utazom." << "";
    // o + U+0308 composes to ö, a different letter from ő, so composing must not blur the two
    // accents.
    QTest::newRow("2/7 ö for ő, decomposed") << 2 << 7 << "Az ismero\u0308seimmel utazom." << "";
    // Exercise 3 logs the verb inside its sentence, and runs no field steps.
    QTest::newRow("3/5 ő and ö decomposed") << 3 << 5 << "fo\u030bzo\u0308l" << "Milyen levest főzöl?";
    QTest::newRow("3/5 no-break space at the end") << 3 << 5 << "főzöl\u00a0" << "Milyen levest főzöl?";
    QTest::newRow("3/5 zero-width space inside") << 3 << 5 << "fő\u200bzöl" << "Milyen levest főzöl?";
    QTest::newRow("3/5 tab at the end") << 3 << 5 << "főzöl\t" << "";
    // Canonical composition leaves the full-width f alone; compatibility folding would make it a
    // plain f and the answer right.
    QTest::newRow("3/5 full-width f") << 3 << 5 << "\uff46őzöl" << "";
    QTest::newRow("4/8 byte-order mark, é as e + U+0301") << 4 << 8 << "\ufeffA háziasszony azt gondolja, hogy valamilyen süteme\u0301nyt is süt a vendégeknek." << "A háziasszony azt gondolja, hogy valamilyen süteményt is süt a vendégeknek.";
    // The é already carries its accent, so the added U+0301 has nothing to join and remains as a
    // character of its own.
    QTest::newRow("4/8 é with a second accent") << 4 << 8 << "A háziasszony azt gondolja, hogy valamilyen sütemé\u0301nyt is süt a vendégeknek." << "";
    // clang-format on
}

// The engine judges and logs the prepared text, whatever reaches it.
void TestDrillRun::preparedAnswers()
{
    QFETCH(int, exercise);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, logged);
    ScriptedDraw draw;
    const AppState state;
    DrillRun run(exercise, draw, state);
    run.start();
    draw.script({item});
    QCOMPARE(run.pickItem(), DrillRun::Pick::ItemShown);
    QCOMPARE(run.itemIndex(), item);
    // logged doubles as the verdict: it is empty for the wrong rows, which end here without a call
    // of rightAnswer.
    QCOMPARE(run.isRight(typed), !logged.isEmpty());
    if (!logged.isEmpty())
        QCOMPARE(run.rightAnswer(typed).transcriptLine, logged);
}

// A core application without a GUI is enough, since View and Step are read as plain data and no
// window is opened.
QTEST_GUILESS_MAIN(TestDrillRun)
#include "tst_drillrun.moc"
