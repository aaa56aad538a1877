#include "exercises/gapfill/core/ex5run.h"
#include "stepwords.h"

#include <QTest>

#include <stdexcept>

using namespace virbo;

using Icon = MessageIcon;

namespace {
const QString wrong = QStringLiteral("the wrong-answer message");
const QString completed = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
const QStringList subjects{"Miklósék", "mi", "ti"};
const QStringList startTexts{"", "iszik", "", "megy", "",      "",      "", "",
                             "", "",      "", "",     "eszik", "iszik", "", ""};
// What every gap wants, by subject, as the exercise's table gives it.
const std::array<QStringList, 3> answers{{
    {"ják", "isznak", "nek", "mennek", "ja", "i", "nek", "ik", "", "", "i", "ja", "esznek",
     "isznak", "i", ""},
    {"juk", "iszunk", "ünk", "megyünk", "ja", "", "ünk", "jük", "ek", "", "i", "ja", "eszünk",
     "iszunk", "em", "ok"},
    {"játok", "isztok", "tek", "mentek", "ja", "", "tök", "itek", "sz", "", "i", "ja", "esztek",
     "isztok", "ed", "sz"},
}};

// A run started for the subject, as the learner chooses it first.
Ex5Run startedRun(int subject)
{
    Ex5Run run(wrong);
    run.chooseSubject(subjects.at(subject));
    run.start();
    return run;
}
} // namespace

class TestEx5Run : public QObject
{
    Q_OBJECT
private slots:
    void wholeRun_data();
    void wholeRun();
    void answerForms_data();
    void answerForms();
    void chooseSubject_data();
    void chooseSubject();
    void subjectChangeInARun();
    void lockedGapAndSolution();
    void beforeTheFirstStart();
    void gapOutsideTheText_data();
    void gapOutsideTheText();
};

void TestEx5Run::wholeRun_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QList<int>>("order"); // the gaps in the order the learner answers them
    QTest::newRow("Miklósék, in order")
        << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    QTest::newRow("mi, from the last gap")
        << 1 << QList<int>{15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("ti, every fifth")
        << 2 << QList<int>{0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11};
}

// Every gap right once, in the learner's order: each locks its gap and sends the focus on to
// the next open gap round the text, the last ends the run with one message; Restart reopens
// every gap and counts afresh.
void TestEx5Run::wholeRun()
{
    QFETCH(int, subject);
    QFETCH(QList<int>, order);
    Ex5Run run(wrong);
    QCOMPARE(run.state(), GapRun::RunState::NotStarted);
    const GapStep chosen = run.chooseSubject(subjects.at(subject));
    QCOMPARE(run.subjectNo(), subject);
    QCOMPARE(focusOf(chosen), QStringLiteral("Start"));

    for (int round = 0; round < 2; ++round) {
        const GapStep started = run.start();
        QCOMPARE(started.reopened, std::optional<QList<QString>>(startTexts));
        QCOMPARE(started.wording, std::optional<int>(subject));
        QVERIFY(started.buttonsChanged);
        QCOMPARE(focusOf(started), QStringLiteral("gap 0"));
        QVERIFY(run.running() && !run.startOpen());
        QCOMPARE(run.hasEnded(), round == 1);
        QCOMPARE(run.doneCount(), 0);
        QCOMPARE(run.lockedGaps(), QList<bool>(16, false));

        QList<bool> locked(16, false);
        for (int k = 0; k < order.size(); ++k) {
            const int gap = order[k];
            run.gapGotFocus(gap);
            const QString answer = answers[subject][gap];
            const GapStep step = run.check(QStringLiteral("  ") + answer + QStringLiteral("   "));
            locked[gap] = true;
            QCOMPARE(step.squeezed->gap, gap);
            // One space is left of each run; an empty answer's two runs are one.
            QCOMPARE(step.squeezed->text,
                     answer.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" %1 ").arg(answer));
            QCOMPARE(step.locked, std::optional<int>(gap));
            QCOMPARE(run.lockedGaps(), locked);
            QCOMPARE(run.doneCount(), k + 1);
            if (k + 1 < order.size()) {
                int next = (gap + 1) % 16;
                while (locked[next])
                    next = (next + 1) % 16;
                QCOMPARE(focusOf(step), QStringLiteral("gap %1").arg(next));
                QCOMPARE(run.currentGap(), next);
                QCOMPARE(messageOf(step.message), QString());
                QVERIFY(!step.buttonsChanged);
                continue;
            }
            QCOMPARE(messageOf(step.message), messageOf(Icon::Stop, completed));
            QCOMPARE(focusOf(step), QStringLiteral("Start"));
            QVERIFY(step.buttonsChanged);
        }
        QCOMPARE(run.state(), GapRun::RunState::Finished);
        QVERIFY(run.hasEnded() && run.startOpen() && !run.running());
        // Nothing is left to judge or to solve.
        const GapStep after = run.check(QStringLiteral("x"));
        QCOMPARE(messageOf(after.message), QString());
        QCOMPARE(focusOf(after), QStringLiteral("stays"));
        QCOMPARE(run.doneCount(), 16);
        QCOMPARE(messageOf(run.showSolution().message), QString());
        QCOMPARE(run.openCurrentGap(), std::nullopt);
    }
    QCOMPARE(run.subjectNo(), subject);
}

void TestEx5Run::answerForms_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("shown"); // what the squeeze leaves in the gap
    for (int subject : {0, 1, 2})
        QTest::addRow("gap 1 left at iszik, subject %d", subject)
            << subject << 1 << "iszik" << false << "iszik";
    QTest::newRow("spaces around isznak") << 0 << 1 << "  isznak   " << true << " isznak ";
    QTest::newRow("capital Isznak") << 0 << 1 << "Isznak" << false << "Isznak";
    QTest::newRow("isznak with a full stop") << 0 << 1 << "isznak." << false << "isznak.";
    QTest::newRow("inner spaces squeezed") << 0 << 1 << "isz   nak" << false << "isz nak";
    QTest::newRow("a tab is no space") << 0 << 1 << "\tisznak" << false << "\tisznak";
    QTest::newRow("mi's answer under Miklósék") << 0 << 1 << "iszunk" << false << "iszunk";
    QTest::newRow("Miklósék's answer under ti") << 2 << 6 << "nek" << false << "nek";
    QTest::newRow("nothing due, empty") << 0 << 8 << "" << true << "";
    QTest::newRow("nothing due, spaces") << 1 << 9 << "   " << true << " ";
    QTest::newRow("nothing due in the last gap") << 0 << 15 << " " << true << " ";
    QTest::newRow("nothing due, a letter") << 2 << 5 << "i" << false << "i";
    QTest::newRow("an ending due, empty") << 0 << 5 << "" << false << "";
    QTest::newRow("an ending due, spaces") << 1 << 2 << "  " << false << " ";
    QTest::newRow("accented ending") << 2 << 6 << "tök" << true << "tök";
    QTest::newRow("accent missing") << 2 << 6 << "tok" << false << "tok";
    QTest::newRow("whole verb for mi") << 1 << 3 << "megyünk" << true << "megyünk";
    // The gap shows the prepared text, squeezed.
    QTest::newRow("ö as o + U+0308") << 2 << 6 << "to\u0308k" << true << "tök";
    QTest::newRow("ü as u + U+0308 in a whole verb")
        << 1 << 3 << "megyu\u0308nk" << true << "megyünk";
    QTest::newRow("no-break spaces around, squeezed")
        << 0 << 1 << "\u00a0 isznak\u00a0\u00a0" << true << " isznak ";
    QTest::newRow("zero-width space inside") << 0 << 1 << "isz\u200bnak" << true << "isznak";
    QTest::newRow("soft hyphen at the end") << 0 << 1 << "isznak\u00ad" << true << "isznak";
    QTest::newRow("nothing due, a zero-width space") << 0 << 8 << "\u200b" << true << "";
    QTest::newRow("no-break spaces inside squeezed, still wrong")
        << 0 << 1 << "isz\u00a0\u00a0nak" << false << "isz nak";
    QTest::newRow("full-width letters") << 0 << 1 << "\uff49\uff53\uff5a\uff4e\uff41\uff4b" << false
                                        << "\uff49\uff53\uff5a\uff4e\uff41\uff4b";
}

// One check of an open gap: a right answer locks it and moves on; a wrong one is refused
// with a beep and msgWrong, the gap stays open and current, and can be tried again.
void TestEx5Run::answerForms()
{
    QFETCH(int, subject);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, shown);
    Ex5Run run = startedRun(subject);
    run.gapGotFocus(gap);
    const GapStep step = run.check(typed);
    QCOMPARE(step.squeezed->gap, gap);
    QCOMPARE(step.squeezed->text, shown);
    QCOMPARE(run.gapLocked(gap), right);
    QCOMPARE(run.doneCount(), int(right));
    if (right) {
        QCOMPARE(step.locked, std::optional<int>(gap));
        QCOMPARE(messageOf(step.message), QString());
        QCOMPARE(focusOf(step), QStringLiteral("gap %1").arg((gap + 1) % 16));
        return;
    }
    QCOMPARE(step.locked, std::nullopt);
    QCOMPARE(messageOf(step.message), messageOf(Icon::Exclamation, wrong, true));
    QCOMPARE(focusOf(step), QStringLiteral("gap %1").arg(gap));
    QCOMPARE(run.currentGap(), gap);
    QCOMPARE(run.openCurrentGap(), std::optional<int>(gap));
    QCOMPARE(run.check(answers[subject][gap]).locked, std::optional<int>(gap));
}

void TestEx5Run::chooseSubject_data()
{
    QTest::addColumn<QString>("text"); // what Combo1 shows, chosen or typed
    QTest::addColumn<int>("subject");  // after "ti"
    QTest::newRow("Miklósék") << "Miklósék" << 0;
    QTest::newRow("mi") << "mi" << 1;
    QTest::newRow("capital Mi") << "Mi" << 2;
    QTest::newRow("mi and a space") << "mi " << 2;
    QTest::newRow("without accent") << "Miklosek" << 2;
    QTest::newRow("empty") << "" << 2;
}

// Only a name of the list changes the subject; any choice opens Start and gives it the focus.
void TestEx5Run::chooseSubject()
{
    QFETCH(QString, text);
    QFETCH(int, subject);
    Ex5Run run = startedRun(2);
    QVERIFY(!run.startOpen());
    const GapStep step = run.chooseSubject(text);
    QCOMPARE(run.subjectNo(), subject);
    QVERIFY(run.startOpen() && step.buttonsChanged);
    QCOMPARE(focusOf(step), QStringLiteral("Start"));
    QVERIFY(run.running());
}

// A new subject in the middle of a run: the gaps stay as they are and the next answers are
// the new subject's; Start then words the pieces for it and reopens every gap.
void TestEx5Run::subjectChangeInARun()
{
    Ex5Run run = startedRun(0);
    run.check(QStringLiteral("ják"));
    run.chooseSubject(QStringLiteral("mi"));
    QVERIFY(run.running() && run.gapLocked(0));
    QCOMPARE(run.doneCount(), 1);
    run.gapGotFocus(1);
    QCOMPARE(messageOf(run.check(QStringLiteral("isznak")).message),
             messageOf(Icon::Exclamation, wrong, true));
    QCOMPARE(run.check(QStringLiteral("iszunk")).locked, std::optional<int>(1));

    const GapStep step = run.start();
    QCOMPARE(step.wording, std::optional<int>(1));
    QCOMPARE(step.reopened, std::optional<QList<QString>>(startTexts));
    QCOMPARE(run.lockedGaps(), QList<bool>(16, false));
    QCOMPARE(run.doneCount(), 0);
    QVERIFY(!run.startOpen());
}

// A locked gap takes the focus: Enter there moves on to the next open gap without a word,
// and Solution does nothing; on an open gap Solution names the answer and fills nothing in.
void TestEx5Run::lockedGapAndSolution()
{
    Ex5Run run = startedRun(0);
    for (int gap : {0, 1, 2})
        run.check(answers[0][gap]);
    run.gapGotFocus(0);
    QCOMPARE(run.openCurrentGap(), std::nullopt);
    const GapStep moved = run.check(QStringLiteral("j  k"));
    QCOMPARE(messageOf(moved.message), QString());
    QCOMPARE(moved.locked, std::nullopt);
    QCOMPARE(focusOf(moved), QStringLiteral("gap 3"));
    QCOMPARE(run.currentGap(), 3);
    QCOMPARE(run.doneCount(), 3);

    run.gapGotFocus(1);
    const GapStep none = run.showSolution();
    QCOMPARE(messageOf(none.message), QString());
    QCOMPARE(focusOf(none), QStringLiteral("stays"));

    run.gapGotFocus(3);
    const GapStep solution = run.showSolution();
    QCOMPARE(messageOf(solution.message),
             messageOf(Icon::Exclamation, QStringLiteral("The correct solution is: mennek")));
    QCOMPARE(focusOf(solution), QStringLiteral("gap 3"));
    QVERIFY(!run.gapLocked(3));
    QCOMPARE(run.doneCount(), 3);
    run.gapGotFocus(8);
    QCOMPARE(messageOf(run.showSolution().message),
             messageOf(Icon::Exclamation, QStringLiteral("The correct solution is: ")));
}

// Before the first Start every gap is locked: a gap takes the focus, and a check finds no open
// gap to move on to and ends there, without a word.
void TestEx5Run::beforeTheFirstStart()
{
    Ex5Run run(wrong);
    QVERIFY(run.startOpen() && !run.running() && !run.hasEnded());
    QCOMPARE(run.lockedGaps(), QList<bool>(16, true));
    run.gapGotFocus(5);
    QCOMPARE(run.currentGap(), 5);
    const GapStep step = run.check(QStringLiteral("i"));
    QCOMPARE(messageOf(step.message), QString());
    QCOMPARE(focusOf(step), QStringLiteral("stays"));
    QCOMPARE(step.locked, std::nullopt);
    QCOMPARE(run.doneCount(), 0);
    QCOMPARE(messageOf(run.showSolution().message), QString());
    QCOMPARE(run.openCurrentGap(), std::nullopt);
}

void TestEx5Run::gapOutsideTheText_data()
{
    addGapsOutsideTheText(16);
}

void TestEx5Run::gapOutsideTheText()
{
    QFETCH(int, gap);
    Ex5Run run = startedRun(1);
    run.gapGotFocus(4);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.gapGotFocus(gap));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, run.gapLocked(gap));
    QCOMPARE(run.currentGap(), 4);
    QCOMPARE(run.check(QStringLiteral("ja")).locked, std::optional<int>(4));
}

QTEST_GUILESS_MAIN(TestEx5Run)
#include "tst_ex5run.moc"
