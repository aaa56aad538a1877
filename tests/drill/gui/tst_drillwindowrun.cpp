/*
 * Plays exercises 2 and 4 through the window: full runs, accepted and refused answers, Solution,
 * Plus, and changes of exercise during a run. A test starts a run, gives answers with Enter and
 * then compares three things: the item on show, the transcript, and the log of beeps and messages
 * kept by the app's recording toolkit. That log grows until clear() is called, so an expected list
 * covers all that has happened since the Drill was built or last cleared. Items count from 0, and
 * the normal variant asks only the first part of what the Plus variant asks.
 */
#include "drillfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSet>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;
using Icon = Toolkit::Icon;

namespace {
// The one entry a whole run leaves in the log, as right answers with no need of a reminder are
// silent.
const QString endOfRun = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");

// The log entry for the message after a wrong answer, read from this drill's own state. The beep
// that comes before it is an entry of its own and is listed by the tests.
QString wrong(const Drill &drill)
{
    return QStringLiteral("! ") + drill.app.state.msgWrong;
}
} // namespace

class TestDrillWindowRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void wholeRunAndRestart_data();
    void wholeRunAndRestart();
    void storedMaterial_data();
    void storedMaterial();
    void acceptedAfterReminders_data();
    void acceptedAfterReminders();
    void pastedInvisibles_data();
    void pastedInvisibles();
    void wrongAnswers_data();
    void wrongAnswers();
    void questionIndent_data();
    void questionIndent();
    void solution();
    void plusInTheMiddleOfARun_data();
    void plusInTheMiddleOfARun();
    void nextAfterPlus_data();
    void nextAfterPlus();
    void nextAfterAChangeReadingPastTheList_data();
    void nextAfterAChangeReadingPastTheList();
    void anySequenceKeepsAWayOn();
};

// items is the size of the variant's range, so the numbers run from 0 to items - 1: exercise 2
// asks 0 to 7 normally and 0 to 21 after Plus.
void TestDrillWindowRun::wholeRunAndRestart_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("items");
    QTest::newRow("2 normal") << 2 << false << 8;
    QTest::newRow("2 Plus") << 2 << true << 22;
    QTest::newRow("4 normal") << 4 << false << 9;
    QTest::newRow("4 Plus") << 4 << true << 19;
}

// Each run asks every item of its range once and ends at the draw after the last right
// answer; Restart asks them all again and the transcript grows.
void TestDrillWindowRun::wholeRunAndRestart()
{
    QFETCH(int, exercise);
    QFETCH(bool, plus);
    QFETCH(int, items);
    Drill drill(exercise);
    if (plus)
        click(drill.plusButton());
    // Kept outside the loop over the rounds because Restart does not empty the transcript: after
    // the second round of "2 normal" it must hold 16 lines.
    QStringList logged;
    for (int round = 0; round < 2; ++round) {
        click(drill.startButton());
        // Begins empty in each round, as Restart may ask the same items again. Within a round a
        // repeated item fails the check below.
        QSet<int> asked;
        int last = -1;
        for (int n = 0; n < items; ++n) {
            QVERIFY(drill.nextButton()->isEnabled());
            last = drill.shownItem();
            // The upper bound also catches a normal run that strays into the Plus items, such as
            // item 8 in exercise 2. On failure the item's number is printed.
            QVERIFY2(last >= 0 && last < items && !asked.contains(last),
                     qPrintable(QString::number(last)));
            asked.insert(last);
            drill.answer(drill.rightAnswer(last));
            logged.append(drill.rightAnswer(last));
        }
        QCOMPARE(asked.size(), items);
        // Comparing the whole log shows that the message came once and nothing else did. It is
        // cleared next, so that the check for silence after the end, and the second round, start
        // from an empty log.
        QCOMPARE(log(drill.app.toolkit), QStringList{QStringLiteral("! ") + endOfRun});
        drill.app.toolkit.clear();
        QCOMPARE(drill.transcriptLines(), logged);

        QVERIFY(!drill.nextButton()->isEnabled());
        QVERIFY(drill.startButton()->isEnabled());
        QCOMPARE(drill.startButton()->text(), QStringLiteral("&Restart"));
        // The end leaves the last answer in its field, without the single space that a new item
        // would put there. Exercise 2 empties the question but keeps the bracket; exercise 4 keeps
        // the whole item on show.
        QCOMPARE(drill.answerLine()->text(), drill.rightAnswer(last));
        if (exercise == 2) {
            QCOMPARE(drill.questionLabel()->text(), QString());
            QVERIFY(drill.bracketLabel()->text().startsWith(QLatin1Char('(')));
        } else {
            QCOMPARE(drill.shownItem(), last);
        }

        // Ended: Enter and Solution do nothing until Restart.
        drill.answer(QStringLiteral("x"));
        click(drill.solutionButton());
        QCOMPARE(log(drill.app.toolkit), QStringList());
    }
}

// The row names give exercise and item, so "2/13" is item 13 of exercise 2. Exercise 2 has no
// speaker, and its rows expect an empty label.
void TestDrillWindowRun::storedMaterial_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("speaker");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("bracket");
    QTest::addColumn<QString>("answer");
    QTest::newRow("2/5 two key words") << 2 << 5 << ""
                                       << "Kivel bérel lakást Albert?"
                                       << "(Péter, Viktor)"
                                       << "Péterrel és Viktorral bérel.";
    QTest::newRow("2/13 mended question") << 2 << 13 << ""
                                          << "Kivel tárgyal a szerkesztő?"
                                          << "(újságírók)"
                                          << "Az újságírókkal tárgyal.";
    QTest::newRow("2/21 last") << 2 << 21 << ""
                               << "Kivel sétál Éva?"
                               << "(barátai)"
                               << "A barátaival sétál.";
    QTest::newRow("4/3 plural speaker")
        << 4 << 3 << "gyerekek:"
        << "Nagyon szeretjük a palacsintát."
        << "(mond)"
        << "A gyerekek azt mondják, hogy nagyon szeretik a palacsintát.";
    // The question mark of the spoken sentence is gone from the answer: the reported question ends
    // in a full stop.
    QTest::newRow("4/17 question reported")
        << 4 << 17 << "újságíró:"
        << "Ki a kedvenc színésze?"
        << "(kérdez)"
        << "Az újságíró azt kérdezi, hogy ki a kedvenc színészem.";
    QTest::newRow("4/18 ír") << 4 << 18 << "sógornőm:"
                             << "Új autót akarunk venni."
                             << "(ír)"
                             << "A sógornőm azt írja, hogy új autót akarnak venni.";
}

void TestDrillWindowRun::storedMaterial()
{
    QFETCH(int, exercise);
    QFETCH(int, item);
    QFETCH(QString, speaker);
    QFETCH(QString, sentence);
    QFETCH(QString, bracket);
    QFETCH(QString, answer);
    Drill drill(exercise);
    // Plus comes before Start because items such as 2/13 and 4/17 lie outside the normal ranges,
    // which end at 7 and 8.
    click(drill.plusButton());
    QVERIFY(drill.startOn(item));
    // Each row looks at the first question of a run, which has two leading spaces in both
    // exercises.
    QCOMPARE(drill.questionLabel()->text(), QStringLiteral("  ") + sentence);
    QCOMPARE(drill.bracketLabel()->text(), bracket);
    QCOMPARE(drill.speakerLabel()->text(), speaker);
    drill.answer(answer);
    QCOMPARE(log(drill.app.toolkit), QStringList());
    QCOMPARE(drill.transcriptLines(), QStringList{answer});
}

void TestDrillWindowRun::acceptedAfterReminders_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reminded");
    QTest::addColumn<QString>("logged");
    // One Enter mends two things: "vonattal utazunk" gets its full stop, then its capital V, and
    // is logged as "Vonattal utazunk."
    QTest::newRow("2/0 small, no stop")
        << 2 << 0 << "vonattal utazunk" << true << "Vonattal utazunk.";
    QTest::newRow("4/0 small, no stop") << 4 << 0 << "éva azt mondja, hogy ő nem ehet süteményt"
                                        << true << "Éva azt mondja, hogy ő nem ehet süteményt.";
    // Spaces at either end go, a run inside becomes one, and the space before the full stop goes
    // too. None of this brings a reminder.
    QTest::newRow("2/7 runs of spaces")
        << 2 << 7 << "   Az   ismerőseimmel  utazom .   " << false << "Az ismerőseimmel utazom.";
    QTest::newRow("4/8 two spaces")
        << 4 << 8 << "A háziasszony azt gondolja,  hogy valamilyen süteményt is süt a vendégeknek."
        << false << "A háziasszony azt gondolja, hogy valamilyen süteményt is süt a vendégeknek.";
}

// The reminders correct the field in the same press of Enter, and the answer counts.
void TestDrillWindowRun::acceptedAfterReminders()
{
    QFETCH(int, exercise);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, reminded);
    QFETCH(QString, logged);
    Drill drill(exercise);
    QVERIFY(drill.startOn(item));
    drill.answer(typed);
    const AppState &state = drill.app.state;
    // The order is part of the test: the full stop first and without a beep, then a beep and the
    // capital.
    const QStringList reminders{QStringLiteral("! ") + state.msgFullStop, QStringLiteral("beep"),
                                QStringLiteral("! ") + state.msgCapital};
    QCOMPARE(log(drill.app.toolkit), reminded ? reminders : QStringList());
    QCOMPARE(drill.transcriptLines(), QStringList{logged});
    QVERIFY(drill.shownItem() != item);
    // The single space belongs to the next item, which is already on show.
    QCOMPARE(drill.answerLine()->text(), QStringLiteral(" "));
}

void TestDrillWindowRun::pastedInvisibles_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("reminders"); // "stop", "capital", "wrong"
    QTest::addColumn<QString>("held");          // what the field holds after a wrong answer
    QTest::addColumn<QString>("logged");        // empty: wrong

    // clang-format off
    QTest::newRow("2/0 zero-width space after the full stop") << 2 << 0 << "Vonattal utazunk.\u200b" << QStringList{} << "" << "Vonattal utazunk.";
    // One reminder, not two: once the full stop is added, the invisible character must not hide it
    // from a second look.
    QTest::newRow("2/0 zero-width space, no full stop: one") << 2 << 0 << "Vonattal utazunk\u200b" << QStringList{"stop"} << "" << "Vonattal utazunk.";
    QTest::newRow("2/0 byte-order mark and soft hyphen after the full stop") << 2 << 0 << "Vonattal utazunk.\ufeff\u00ad" << QStringList{} << "" << "Vonattal utazunk.";
    // A no-break space counts as an ordinary one here, so it is dropped before the full stop
    // without a reminder.
    QTest::newRow("2/0 no-break space before the full stop") << 2 << 0 << "Vonattal utazunk\u00a0." << QStringList{} << "" << "Vonattal utazunk.";
    // No-break, plain and thin space stand in a row between the words and must shrink to one plain
    // space.
    QTest::newRow("2/0 no-break spaces squeezed") << 2 << 0 << "\u00a0Vonattal\u00a0 \u2009utazunk.\u00a0" << QStringList{} << "" << "Vonattal utazunk.";
    // The first character draws nothing, so the capital must be checked on the v behind it.
    QTest::newRow("2/0 zero-width space before a small letter") << 2 << 0 << "\u200bvonattal utazunk." << QStringList{"capital"} << "" << "Vonattal utazunk.";
    // The e and the combining accent U+0301 are two characters that must match the single é of the
    // stored answer.
    QTest::newRow("4/8 word joiner after the full stop, é decomposed") << 4 << 8 << "A háziasszony azt gondolja, hogy valamilyen süteme\u0301nyt is süt a vendégeknek.\u2060" << QStringList{} << "" << "A háziasszony azt gondolja, hogy valamilyen süteményt is süt a vendégeknek.";
    // The field holds the prepared text, which looks the same.
    QTest::newRow("2/0 wrong with a zero-width space") << 2 << 0 << "Vonattal Utazunk.\u200b" << QStringList{"wrong"} << "Vonattal Utazunk." << "";
    // The tab is neither dropped nor treated as a space. The text then does not end in a full
    // stop, so one is added after the tab, and the result "utazunk.\t." is refused.
    QTest::newRow("2/0 a tab at the end is no space") << 2 << 0 << "Vonattal utazunk.\t" << QStringList{"stop", "wrong"} << "Vonattal utazunk.\t." << "";
    // clang-format on
}

// Pasted into the answer line, as copied from a PDF or a web page: the full stop and the
// capital are reminded of exactly as for the text without what draws nothing, and the
// answer counts.
void TestDrillWindowRun::pastedInvisibles()
{
    QFETCH(int, exercise);
    QFETCH(int, item);
    QFETCH(QString, pasted);
    QFETCH(QStringList, reminders);
    QFETCH(QString, held);
    QFETCH(QString, logged);
    Drill drill(exercise);
    QVERIFY(drill.startOn(item));
    QLineEdit *field = drill.answerLine();
    QGuiApplication::clipboard()->setText(pasted);
    // Start has left a space in the field. Selecting it lets the paste replace it, so the field
    // holds the pasted text exactly.
    field->selectAll();
    field->paste();
    // The paste itself changes nothing; the clean-up happens at Enter.
    QCOMPARE(field->text(), pasted);
    QTest::keyClick(field, Qt::Key_Return);

    const AppState &state = drill.app.state;
    QStringList shown;
    // Turns the short names into log entries: "stop" gives one, "capital" and "wrong" give a beep
    // and a message. The row with "stop" and "wrong" thus expects three.
    for (const QString &reminder : reminders) {
        if (reminder == QLatin1String("stop"))
            shown << QStringLiteral("! ") + state.msgFullStop;
        else if (reminder == QLatin1String("capital"))
            shown << QStringLiteral("beep") << QStringLiteral("! ") + state.msgCapital;
        else
            shown << QStringLiteral("beep") << wrong(drill);
    }
    QCOMPARE(log(drill.app.toolkit), shown);
    // An empty logged column marks a refused answer: the cleaned text stays in the field, nothing
    // reaches the transcript and the item does not change.
    if (logged.isEmpty()) {
        QCOMPARE(field->text(), held);
        QCOMPARE(drill.transcript()->toPlainText(), QString());
        QCOMPARE(drill.shownItem(), item);
        return;
    }
    QCOMPARE(drill.transcriptLines(), QStringList{logged});
    QVERIFY(drill.shownItem() != item);
}

void TestDrillWindowRun::wrongAnswers_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::newRow("2/1 article missing") << 2 << 1 << "Barátainkkal megyünk.";
    QTest::newRow("2/15 words swapped") << 2 << 15 << "Ceruzával vagy tollal írok.";
    // An exclamation mark or, in 4/5, a question mark at the end brings no reminder of the full
    // stop; the answer goes straight to the comparison and fails there.
    QTest::newRow("2/3 exclamation mark") << 2 << 3 << "Rizzsel eszem!";
    // Only the first letter is ever corrected. A capital later in the sentence makes the answer
    // wrong.
    QTest::newRow("2/0 capital inside") << 2 << 0 << "Vonattal Utazunk.";
    QTest::newRow("4/5 question mark") << 4 << 5 << "Marika azt kérdezi, hogy milyen bort kérnek?";
    QTest::newRow("4/1 article missing")
        << 4 << 1 << "Sofőr azt mondja, hogy nem ismeri ezt az utcát.";
    QTest::newRow("4/1 comma missing")
        << 4 << 1 << "A sofőr azt mondja hogy nem ismeri ezt az utcát.";
}

// A wrong answer changes nothing but the message; Enter again repeats it. Both variants
// judge alike, so the Plus variant reaches every item.
void TestDrillWindowRun::wrongAnswers()
{
    QFETCH(int, exercise);
    QFETCH(int, item);
    QFETCH(QString, typed);
    Drill drill(exercise);
    click(drill.plusButton());
    QVERIFY(drill.startOn(item));
    const QString shown = drill.questionLabel()->text();
    drill.answer(typed);
    QCOMPARE(log(drill.app.toolkit), (QStringList{QStringLiteral("beep"), wrong(drill)}));
    QCOMPARE(drill.answerLine()->text(), typed);
    QCOMPARE(drill.questionLabel()->text(), shown);
    QCOMPARE(drill.transcript()->toPlainText(), QString());

    QTest::keyClick(drill.answerLine(), Qt::Key_Return);
    // The log has not been cleared, so the second Enter is seen as the same two entries once more.
    QCOMPARE(log(drill.app.toolkit), (QStringList{QStringLiteral("beep"), wrong(drill),
                                                  QStringLiteral("beep"), wrong(drill)}));

    // The item is still the one to answer, and counts once.
    drill.answerLine()->clear();
    drill.answer(drill.rightAnswer(item));
    QCOMPARE(drill.transcriptLines(), QStringList{drill.rightAnswer(item)});
}

void TestDrillWindowRun::questionIndent_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("laterIndent");
    QTest::newRow("2: only the first") << 2 << "";
    QTest::newRow("4: always") << 4 << "  ";
}

void TestDrillWindowRun::questionIndent()
{
    QFETCH(int, exercise);
    QFETCH(QString, laterIndent);
    Drill drill(exercise);
    // Fixes the draws, so the run asks items 0, 1 and 2 in that order. It has to come before
    // Start, which makes the first draw.
    drill.app.toolkit.script({0, 1, 2});
    click(drill.startButton());
    QCOMPARE(drill.shownItem(), 0);
    const QList<QString> &shown = exercise == 2 ? drill.questions : drill.directSentences;
    QCOMPARE(drill.questionLabel()->text(), QStringLiteral("  ") + shown[0]);
    drill.answer(drill.rightAnswer(0));
    QCOMPARE(drill.questionLabel()->text(), laterIndent + shown[1]);
    drill.answer(drill.rightAnswer(1));
    QCOMPARE(drill.questionLabel()->text(), laterIndent + shown[2]);
}

// Only while Next is enabled; the item and the learner's text stay.
void TestDrillWindowRun::solution()
{
    Drill drill(4);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    // Next is still closed, so Solution has nothing to show and stays silent.
    click(drill.solutionButton());
    QCOMPARE(log(drill.app.toolkit), QStringList());

    QVERIFY(drill.startOn(6));
    typeText(drill.answerLine(), QStringLiteral("Gábor"));
    click(drill.solutionButton());
    QCOMPARE(log(drill.app.toolkit),
             QStringList{QStringLiteral("i The correct solution is: ") + drill.rightAnswer(6)});
    QCOMPARE(QApplication::focusWidget(), drill.answerLine());
    // The leading space is the one Start puts in the field; Solution leaves it and the typed text
    // alone.
    QCOMPARE(drill.answerLine()->text(), QStringLiteral(" Gábor"));
    QCOMPARE(drill.shownItem(), 6);
}

void TestDrillWindowRun::plusInTheMiddleOfARun_data()
{
    QTest::addColumn<int>("exercise");
    // A number above the normal range, which ends at 7 in exercise 2 and at 8 in exercise 4. That
    // startOn() reaches it shows that the Plus variant is running.
    QTest::addColumn<int>("plusOnlyItem");
    QTest::newRow("2") << 2 << 20;
    QTest::newRow("4") << 4 << 15;
}

// Plus turns a running exercise into Ready for the Plus variant; Start then runs it afresh.
void TestDrillWindowRun::plusInTheMiddleOfARun()
{
    QFETCH(int, exercise);
    QFETCH(int, plusOnlyItem);
    Drill drill(exercise);
    QVERIFY(drill.startOn(0));
    drill.answer(drill.rightAnswer(0));
    click(drill.plusButton());

    QCOMPARE(drill.transcript()->toPlainText(), QString());
    QCOMPARE(drill.answerLine()->text(), QString());
    for (QLabel *label : drill.itemLabels())
        QCOMPARE(label->text(), QString());
    QVERIFY(drill.plusHintLabel()->isHidden());
    QVERIFY(drill.plusButton()->isHidden());
    QVERIFY(drill.startButton()->isEnabled());
    // Next stays open although the item has left the screen; nextAfterPlus shows what it does in
    // this state.
    QVERIFY(drill.nextButton()->isEnabled());

    QVERIFY(drill.startOn(plusOnlyItem));
    // Start does not bring the Plus button back. A change of exercise does, as changeInPlace in
    // the window tests shows.
    QVERIFY(drill.plusButton()->isHidden());
    QVERIFY(!drill.startButton()->isEnabled());
    drill.answer(drill.rightAnswer(plusOnlyItem));
    QCOMPARE(drill.transcriptLines(), QStringList{drill.rightAnswer(plusOnlyItem)});
}

void TestDrillWindowRun::nextAfterPlus_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("right");
    QTest::newRow("2 right") << 2 << true;
    QTest::newRow("2 wrong") << 2 << false;
    QTest::newRow("4 right") << 4 << true;
    QTest::newRow("4 wrong") << 4 << false;
}

// Before the next Start the item that was on show is still judged; a right answer ends
// through endRun.
void TestDrillWindowRun::nextAfterPlus()
{
    QFETCH(int, exercise);
    QFETCH(bool, right);
    Drill drill(exercise);
    QVERIFY(drill.startOn(3));
    click(drill.plusButton());
    // The right answer to item 4 is a well-formed sentence, so it brings no reminder and fails
    // only because item 3 is the one judged.
    drill.answer(right ? drill.rightAnswer(3) : drill.rightAnswer(4));
    if (!right) {
        QCOMPARE(log(drill.app.toolkit), (QStringList{QStringLiteral("beep"), wrong(drill)}));
        QVERIFY(drill.nextButton()->isEnabled());
        return;
    }
    // A right answer here does not go on to another item: it beeps, shows the vegeEnd text and
    // closes Next. It is not logged either, as the empty transcript below shows.
    QCOMPARE(log(drill.app.toolkit),
             (QStringList{QStringLiteral("beep"), QStringLiteral("x ") + vegeEnd}));
    QVERIFY(!drill.nextButton()->isEnabled());
    QVERIFY(drill.startButton()->isEnabled());
    QCOMPARE(drill.startButton()->text(), QStringLiteral("&Restart"));
    QCOMPARE(drill.answerLine()->text(), QString());
    QCOMPARE(drill.questionLabel()->text(), QString());
    QCOMPARE(drill.transcript()->toPlainText(), QString());

    // Restart runs the Plus variant.
    QVERIFY(drill.startOn(exercise == 2 ? 21 : 18));
}

void TestDrillWindowRun::nextAfterAChangeReadingPastTheList_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("to");
    // Exercise 4 has items 0 to 18, so 20 is past its end. In the other row 15 is past the answers
    // 0 to 9 of exercise 3.
    QTest::newRow("2/20 to 4 of 19 items") << 2 << 20 << 4;
    QTest::newRow("4/15 to 3 of 10 answers") << 4 << 15 << 3;
}

// The item of a Plus run is still on show when an exercise with fewer items takes over:
// Next and Solution stop quietly, and the new exercise runs as usual.
void TestDrillWindowRun::nextAfterAChangeReadingPastTheList()
{
    QFETCH(int, from);
    QFETCH(int, item);
    QFETCH(int, to);
    Drill drill(from);
    click(drill.plusButton());
    QVERIFY(drill.startOn(item));
    drill.window->goToButton(to)->click();
    QVERIFY(drill.nextButton()->isEnabled());
    // The sentence has its capital and its full stop, so no reminder is due and the empty log
    // below shows that Next itself stayed silent.
    drill.answer(QStringLiteral("A vendég azt kérdezi, hogy mikor indul a vonat."));
    click(drill.solutionButton());
    QCOMPARE(log(drill.app.toolkit), QStringList());
    QCOMPARE(drill.app.shell.exerciseWindow(), drill.window);

    // Item 8 lies in the normal range of both exercises. The single line after it shows that the
    // earlier Enter logged nothing.
    QVERIFY(drill.startOn(8));
    drill.answer(drill.rightAnswer(8));
    QCOMPARE(drill.transcriptLines().size(), 1);
}

// Random clicks and Enter never stop the program, and Start or Next always stays usable.
void TestDrillWindowRun::anySequenceKeepsAWayOn()
{
    Drill drill(2);
    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    // Just the go-to buttons that change the window in place are listed. Go to 5 would replace the
    // window and leave these pointers without their buttons.
    const QList<QPushButton *> buttons{
        drill.startButton(), drill.nextButton(),  drill.solutionButton(),
        drill.plusButton(),  drill.goToButton(2), drill.goToButton(3),
        drill.goToButton(4), drill.charButton(),  drill.helpButton()};
    for (int step = 0; step < 1500; ++step) {
        // With nine buttons this gives 0 to 10: 0 to 8 pick a button, 9 gives the right answer if
        // an item is on show, and 10 gives "nem". Without an item, 9 gives "nem" too.
        const int action = random.bounded(int(buttons.size()) + 2);
        if (action < buttons.size()) {
            QPushButton *button = buttons[action];
            if (button->isVisible() && button->isEnabled())
                button->click();
        } else {
            const int item = drill.shownItem();
            drill.answerLine()->clear();
            drill.answer(action == buttons.size() && item >= 0 ? drill.rightAnswer(item)
                                                               : QStringLiteral("nem"));
        }
        QVERIFY(drill.startButton()->isEnabled() || drill.nextButton()->isEnabled());
    }
    QCOMPARE(drill.app.shell.exerciseWindow(), drill.window);
}

QTEST_MAIN(TestDrillWindowRun)
#include "tst_drillwindowrun.moc"
