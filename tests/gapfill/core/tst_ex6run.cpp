#include "exercises/gapfill/core/ex6run.h"
#include "stepwords.h"

#include <QTest>

#include <stdexcept>

using namespace virbo;

using Icon = MessageIcon;

namespace {
const QString wrongText = QStringLiteral("It is wrong. Try again.");
const QString endText = QStringLiteral("You have accomplished the exercise. Congratulations!");
// What every gap wants and what it holds at the start, as the exercise's table gives them.
const QStringList answers{"ok",  "nek",  "nek", "nak", "sonkával", "tal", "kolbásszal",
                          "t",   "teát", "et",  "t",   "nek",      "val", "rizzsel",
                          "kel", "t",    "öt",  "nak", "ik",       "be",  "ik"};
const QStringList startTexts{"", "", "",     "", "sonka", "", "kolbász", "", "tea", "", "",
                             "", "", "rizs", "", "",      "", "",        "", "",    ""};

// The learner's edit of the current gap and the check that follows it.
GapStep answer(Ex6Run &run, const QString &typed, bool focusInGap = true)
{
    run.textChanged();
    return run.check(typed, focusInGap);
}

// A run in which the gaps listed have been answered right, each reached by the focus.
Ex6Run runWith(const QList<int> &right)
{
    Ex6Run run;
    run.start();
    for (int gap : right) {
        run.gapGotFocus(gap);
        answer(run, answers[gap]);
    }
    return run;
}
} // namespace

class TestEx6Run : public QObject
{
    Q_OBJECT
private slots:
    void wholeRun_data();
    void wholeRun();
    void answerForms_data();
    void answerForms();
    void judgedOnlyOnceChanged();
    void changesOutsideARun();
    void focusCatcher_data();
    void focusCatcher();
    void formAndSolution_data();
    void formAndSolution();
    void lockedGapCountedOnce();
    void gapOutsideTheText_data();
    void gapOutsideTheText();
};

void TestEx6Run::wholeRun_data()
{
    QTest::addColumn<QList<int>>("order"); // the gaps in the order the learner answers them
    QTest::addColumn<bool>("enter");       // else by leaving each gap for another control
    QList<int> inOrder;
    for (int n = 0; n < 21; ++n)
        inOrder.append(n);
    QList<int> everyFourth;
    for (int n = 0; n < 21; ++n)
        everyFourth.append(n * 4 % 21);
    QTest::newRow("in order, Enter") << inOrder << true;
    QTest::newRow("in order, leaving") << inOrder << false;
    QTest::newRow("every fourth, Enter") << everyFourth << true;
    QTest::newRow("from the last gap, leaving")
        << QList<int>{20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}
        << false;
}

// Every gap right once: each locks its gap; Enter hands the focus on to the next open gap
// round the text, leaving a gap leaves it where the learner put it; the last answer ends the
// run with one message. Restart brings back the start texts and counts afresh.
void TestEx6Run::wholeRun()
{
    QFETCH(QList<int>, order);
    QFETCH(bool, enter);
    Ex6Run run;
    QCOMPARE(run.state(), GapRun::RunState::NotStarted);
    QCOMPARE(QStringList(run.startTexts().begin(), run.startTexts().end()), startTexts);

    for (int round = 0; round < 2; ++round) {
        const GapStep started = run.start();
        // The first Start keeps what the gaps hold; Restart writes the start texts.
        QCOMPARE(started.reopened.has_value(), round == 1);
        if (started.reopened)
            QCOMPARE(QStringList(*started.reopened), startTexts);
        QVERIFY(started.buttonsChanged && run.running());
        QCOMPARE(focusOf(started), QStringLiteral("gap 0"));
        QCOMPARE(run.doneCount(), 0);
        QCOMPARE(run.lockedGaps(), QList<bool>(21, false));
        QCOMPARE(run.hasEnded(), round == 1);

        QList<bool> locked(21, false);
        for (int k = 0; k < order.size(); ++k) {
            const int gap = order[k];
            QVERIFY(run.gapGotFocus(gap));
            const GapStep step = answer(run, QStringLiteral(" %1  ").arg(answers[gap]), enter);
            locked[gap] = true;
            QCOMPARE(step.locked, std::optional<int>(gap));
            QCOMPARE(run.lockedGaps(), locked);
            QCOMPARE(run.doneCount(), k + 1);
            QVERIFY(!run.answerChanged());
            if (k + 1 == order.size()) {
                QCOMPARE(messageOf(step.message), messageOf(Icon::Information, endText));
                QCOMPARE(focusOf(step), QStringLiteral("Start"));
                QVERIFY(step.buttonsChanged);
                break;
            }
            QCOMPARE(messageOf(step.message), QString());
            QVERIFY(!step.buttonsChanged);
            if (!enter) {
                QCOMPARE(focusOf(step), QStringLiteral("stays"));
                QCOMPARE(run.currentGap(), gap);
                continue;
            }
            int next = (gap + 1) % 21;
            while (locked[next])
                next = (next + 1) % 21;
            QCOMPARE(focusOf(step), QStringLiteral("gap %1").arg(next));
            QCOMPARE(run.currentGap(), next);
        }
        QCOMPARE(run.state(), GapRun::RunState::Finished);
        QVERIFY(run.hasEnded() && !run.running());
        // Until Restart nothing is marked, judged, shown or reached.
        QVERIFY(!run.gapGotFocus(3));
        run.textChanged();
        QVERIFY(!run.answerChanged());
        QCOMPARE(messageOf(run.check(QStringLiteral("x"), true).message), QString());
        QCOMPARE(messageOf(run.showForm()), QString());
        QCOMPARE(messageOf(run.solution().message), QString());
        QCOMPARE(run.catcherGotFocus(), std::nullopt);
    }
}

void TestEx6Run::answerForms_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("ending") << 0 << "ok" << true;
    QTest::newRow("spaces around") << 0 << "  ok " << true;
    QTest::newRow("capital") << 0 << "Ok" << false;
    QTest::newRow("inner space") << 0 << "o k" << false;
    QTest::newRow("a tab is no space") << 0 << "ok\t" << false;
    QTest::newRow("empty") << 0 << "" << false;
    QTest::newRow("spaces only") << 1 << "   " << false;
    QTest::newRow("with the stem") << 5 << "sajttal" << false;
    QTest::newRow("accented ending") << 16 << "öt" << true;
    QTest::newRow("accent missing") << 16 << "ot" << false;
    QTest::newRow("given noun edited") << 4 << "sonkával" << true;
    QTest::newRow("given noun, changed and back") << 4 << "sonka" << false;
    QTest::newRow("given noun, ending added") << 4 << "sonkaval" << false;
    QTest::newRow("stem changes") << 6 << "kolbásszal" << true;
    QTest::newRow("stem kept") << 6 << "kolbászal" << false;
    QTest::newRow("doubled consonant") << 13 << "rizzsel" << true;
    QTest::newRow("last gap") << 20 << "ik" << true;
    QTest::newRow("á as a + U+0301 in the given noun") << 4 << "sonka\u0301val" << true;
    QTest::newRow("ö as o + U+0308") << 16 << "o\u0308t" << true;
    QTest::newRow("no-break space at the end") << 0 << "ok\u00a0" << true;
    QTest::newRow("zero-width space inside") << 6 << "kolbás\u200bszal" << true;
    QTest::newRow("byte-order mark at the start") << 0 << "\ufeffok" << true;
    QTest::newRow("no-break space inside") << 0 << "o\u00a0k" << false;
    QTest::newRow("a line break is no space") << 0 << "ok\n" << false;
    QTest::newRow("full-width letters") << 0 << "\uff4f\uff4b" << false;
}

// One changed gap judged on Enter: a right answer locks it, a wrong one is refused with a beep
// and a stop box and stays open, the focus where it is.
void TestEx6Run::answerForms()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Ex6Run run;
    run.start();
    run.gapGotFocus(gap);
    const GapStep step = answer(run, typed);
    QCOMPARE(run.gapLocked(gap), right);
    QCOMPARE(run.doneCount(), int(right));
    QCOMPARE(step.locked, right ? std::optional<int>(gap) : std::nullopt);
    QCOMPARE(messageOf(step.message), right ? QString() : messageOf(Icon::Stop, wrongText, true));
    QCOMPARE(focusOf(step),
             right ? QStringLiteral("gap %1").arg((gap + 1) % 21) : QStringLiteral("stays"));
}

// A gap is judged once per change: the same text again, or a gap only visited, is not judged;
// an edit marks the gap again.
void TestEx6Run::judgedOnlyOnceChanged()
{
    Ex6Run run;
    run.start();
    QVERIFY(!run.answerChanged());
    // Untouched, a start text such as "sonka" is never judged, however often Enter comes.
    run.gapGotFocus(4);
    QCOMPARE(messageOf(run.check(QStringLiteral("sonka"), true).message), QString());
    QCOMPARE(messageOf(answer(run, QStringLiteral("sonk")).message),
             messageOf(Icon::Stop, wrongText, true));
    const GapStep again = run.check(QStringLiteral("sonk"), true);
    QCOMPARE(messageOf(again.message), QString());
    QCOMPARE(again.locked, std::nullopt);
    // Leaving the gap after that judges nothing either.
    QCOMPARE(messageOf(run.check(QStringLiteral("sonk"), false).message), QString());
    QCOMPARE(answer(run, QStringLiteral("sonkával")).locked, std::optional<int>(4));
}

// Text typed before Start is no answer until the run has changed it.
void TestEx6Run::changesOutsideARun()
{
    Ex6Run run;
    QVERIFY(!run.gapGotFocus(2));
    QCOMPARE(run.currentGap(), 0);
    run.textChanged();
    QVERIFY(!run.answerChanged());
    QCOMPARE(messageOf(run.check(QStringLiteral("ok"), true).message), QString());

    run.start();
    QCOMPARE(run.check(QStringLiteral("ok"), true).locked, std::nullopt);
    QVERIFY(!run.gapLocked(0));
    QCOMPARE(answer(run, QStringLiteral("ok")).locked, std::optional<int>(0));
}

void TestEx6Run::focusCatcher_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<int>("lands"); // -1: the catcher keeps it
    QTest::newRow("before Start") << false << QList<int>{} << 0;
    QTest::newRow("nothing answered") << true << QList<int>{} << 0;
    QTest::newRow("the first gaps answered") << true << QList<int>{0, 1, 3} << 2;
    QTest::newRow("only the last gap open")
        << true << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}
        << 20;
    QTest::newRow("every gap answered")
        << true
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
        << -1;
}

// Tab beyond the last gap reaches the catcher, which passes the focus on to the lowest open
// gap; a right answer in gap 20 sends it round the same way.
void TestEx6Run::focusCatcher()
{
    QFETCH(bool, started);
    QFETCH(QList<int>, right);
    QFETCH(int, lands);
    Ex6Run run;
    if (started)
        run = runWith(right);
    QCOMPARE(run.catcherGotFocus(), lands < 0 ? std::nullopt : std::optional<int>(lands));
    if (!started || lands < 0 || lands == 20)
        return;
    run.gapGotFocus(20);
    QCOMPARE(focusOf(answer(run, answers[20])), QStringLiteral("gap %1").arg(lands));
}

void TestEx6Run::formAndSolution_data()
{
    QTest::addColumn<int>("phase"); // 0 before Start, 1 during the run, 2 after its end
    QTest::newRow("before Start") << 0;
    QTest::newRow("during the run") << 1;
    QTest::newRow("after the end") << 2;
}

// F1 and Solution name the current gap's answer during a run only, and fill nothing in.
void TestEx6Run::formAndSolution()
{
    QFETCH(int, phase);
    Ex6Run run;
    if (phase > 0)
        run.start();
    if (phase == 2)
        for (int gap = 0; gap < 21; ++gap) {
            run.gapGotFocus(gap);
            answer(run, answers[gap]);
        }
    run.gapGotFocus(6);
    const GapStep solution = run.solution();
    if (phase != 1) {
        QCOMPARE(messageOf(run.showForm()), QString());
        QCOMPARE(messageOf(solution.message), QString());
        QCOMPARE(focusOf(solution), QStringLiteral("stays"));
        return;
    }
    QCOMPARE(messageOf(run.showForm()),
             messageOf(Icon::Information, QStringLiteral("The correct form is:  kolbásszal")));
    QCOMPARE(messageOf(solution.message),
             messageOf(Icon::Exclamation, QStringLiteral("The correct solution is: kolbásszal")));
    QCOMPARE(focusOf(solution), QStringLiteral("gap 6"));
    QVERIFY(!run.gapLocked(6) && !run.answerChanged());
}

// A gap right when the focus left it for a button stays the current gap: Solution still names
// its answer but leaves the focus, and a stray change elsewhere cannot count it twice.
void TestEx6Run::lockedGapCountedOnce()
{
    Ex6Run run;
    run.start();
    run.gapGotFocus(3);
    QCOMPARE(focusOf(answer(run, QStringLiteral("nak"), false)), QStringLiteral("stays"));
    QCOMPARE(run.currentGap(), 3);
    QCOMPARE(run.openCurrentGap(), std::nullopt);
    const GapStep solution = run.solution();
    QCOMPARE(messageOf(solution.message),
             messageOf(Icon::Exclamation, QStringLiteral("The correct solution is: nak")));
    QCOMPARE(focusOf(solution), QStringLiteral("stays"));

    const GapStep twice = answer(run, QStringLiteral("nak"));
    QCOMPARE(twice.locked, std::nullopt);
    QCOMPARE(messageOf(twice.message), QString());
    QCOMPARE(run.doneCount(), 1);
}

void TestEx6Run::gapOutsideTheText_data()
{
    addGapsOutsideTheText(21);
}

void TestEx6Run::gapOutsideTheText()
{
    QFETCH(int, gap);
    Ex6Run run;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.gapGotFocus(gap));
    run.start();
    run.gapGotFocus(7);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.gapGotFocus(gap));
    QCOMPARE(run.currentGap(), 7);
    QCOMPARE(answer(run, QStringLiteral("t")).locked, std::optional<int>(7));
}

QTEST_GUILESS_MAIN(TestEx6Run)
#include "tst_ex6run.moc"
