#include "drillfixture.h"

#include <QSet>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;
using Icon = Toolkit::Icon;

namespace {

QString question(const Drill &drill)
{
    return drill.gapBeforeField()->text() + drill.verbField()->text() +
           drill.gapAfterField()->text();
}
} // namespace

// Exercise 3 in the drill window: a verb in a gapped question, put into the form for the
// person that the picture shows.
class TestDrillWindowVerbs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void wholeRunAndRestart_data();
    void wholeRunAndRestart();
    void itemOnShow_data();
    void itemOnShow();
    void judging_data();
    void judging();
    void personStaysWithTheItem();
    void plusAfterANormalItem();
};

void TestDrillWindowVerbs::wholeRunAndRestart_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("items");
    QTest::newRow("normal") << false << 10;
    QTest::newRow("Plus") << true << 50;
}

// Every item once, each with one picture (the fixed person, or a drawn one in Plus); the
// run ends through endRun at the last right answer. Restart keeps the normal transcript and
// empties the Plus one.
void TestDrillWindowVerbs::wholeRunAndRestart()
{
    QFETCH(bool, plus);
    QFETCH(int, items);
    Drill drill(3);
    if (plus)
        click(drill.plusButton());
    click(drill.startButton());
    QSet<int> asked;
    QSet<int> persons;
    QStringList completed;
    for (int n = 0; n < items; ++n) {
        const int item = drill.shownItem();
        QVERIFY2(item >= 0 && item < items && !asked.contains(item), qPrintable(question(drill)));
        asked.insert(item);
        const int person = drill.shownPerson();
        if (plus)
            QVERIFY(person >= 1 && person <= 5);
        else
            QCOMPARE(person, fixedPerson(item));
        persons.insert(person);
        const QString answer = drill.rightAnswer(item);
        completed.append(drill.gapBeforeField()->text() + answer + drill.gapAfterField()->text());
        drill.answer(answer);
    }
    QCOMPARE(log(drill.app.toolkit),
             (QStringList{QStringLiteral("beep"), QStringLiteral("x ") + vegeEnd}));
    QCOMPARE(drill.transcriptLines(), completed);
    if (plus)
        QCOMPARE(persons.size(), 5);
    for (QLineEdit *field :
         {drill.answerLine(), drill.verbField(), drill.gapBeforeField(), drill.gapAfterField()})
        QCOMPARE(field->text(), QString());
    QCOMPARE(drill.questionLabel()->text(), QString());
    QCOMPARE(drill.shownPerson(), -1);
    QVERIFY(!drill.nextButton()->isEnabled());
    QCOMPARE(drill.startButton()->text(), QStringLiteral("&Restart"));

    click(drill.startButton());
    const int item = drill.shownItem();
    QVERIFY(item >= 0);
    const QString line =
        drill.gapBeforeField()->text() + drill.rightAnswer(item) + drill.gapAfterField()->text();
    drill.answer(drill.rightAnswer(item));
    QCOMPARE(drill.transcriptLines(), plus ? QStringList{line} : completed + QStringList{line});
}

void TestDrillWindowVerbs::itemOnShow_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("after");
    QTest::newRow("0 normal") << false << 0 << 2 << "Melyik süteményt "
                              << "kér"
                              << "?";
    QTest::newRow("7 normal") << false << 7 << 5 << "Önök milyen bort "
                              << "vesz"
                              << "?";
    QTest::newRow("3 normal") << false << 3 << 1 << "Mennyi cukrot "
                              << "tesz"
                              << " a kávédba?";
    QTest::newRow("0 Plus ő") << true << 0 << 2 << "Melyik süteményt "
                              << "kér"
                              << "?";
    QTest::newRow("3 Plus") << true << 3 << 5 << "Mennyi cukrot "
                            << "tesz"
                            << " a kávéba?";
    QTest::newRow("6 Plus") << true << 6 << 3 << "Melyik gyümölcsöt "
                            << "szeret"
                            << "?";
    QTest::newRow("7 Plus") << true << 7 << 1 << "Milyen bort "
                            << "vesz"
                            << "?";
    QTest::newRow("20 mended") << true << 20 << 4 << "Milyen könyveket "
                               << "olvas"
                               << "?";
    QTest::newRow("37 before its stem") << true << 37 << 2 << "Melyik számot "
                                        << "játszik"
                                        << "?";
}

// The question line and the one picture of the item; only Plus drops the words that bind
// items 3, 6 and 7 to one person.
void TestDrillWindowVerbs::itemOnShow()
{
    QFETCH(bool, plus);
    QFETCH(int, item);
    QFETCH(int, person);
    QFETCH(QString, before);
    QFETCH(QString, verb);
    QFETCH(QString, after);
    Drill drill(3);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    if (plus)
        click(drill.plusButton());
    QVERIFY(drill.startOn(item, plus ? person : 0));
    QCOMPARE(drill.gapBeforeField()->text(), before);
    QCOMPARE(drill.verbField()->text(), verb);
    QCOMPARE(drill.gapAfterField()->text(), after);
    QCOMPARE(drill.shownPerson(), person);
    QCOMPARE(QApplication::focusWidget(), drill.verbField());
    QCOMPARE(drill.verbField()->cursorPosition(), verb.size());
    QVERIFY(drill.answerLine()->isHidden());
    QCOMPARE(drill.plusHintLabel()->isHidden(), plus);
}

void TestDrillWindowVerbs::judging_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("logged"); // empty: wrong
    QTest::newRow("0 normal") << false << 0 << 0 << "kéri"
                              << "Melyik süteményt kéri?";
    QTest::newRow("0 spaces around") << false << 0 << 0 << "  kéri "
                                     << "Melyik süteményt kéri?";
    QTest::newRow("0 capital") << false << 0 << 0 << "Kéri"
                               << "";
    QTest::newRow("0 no accent") << false << 0 << 0 << "keri"
                                 << "";
    QTest::newRow("3 space inside") << false << 3 << 0 << "tesz el"
                                    << "";
    QTest::newRow("7 ők") << false << 7 << 0 << "vesznek"
                          << "Önök milyen bort vesznek?";
    QTest::newRow("9 ti") << false << 9 << 0 << "ajánljátok"
                          << "Melyik éttermet ajánljátok?";
    QTest::newRow("1 Plus te") << true << 1 << 1 << "eszel"
                               << "Milyen szendvicset eszel?";
    QTest::newRow("1 Plus te, normal's ti") << true << 1 << 1 << "esztek"
                                            << "";
    QTest::newRow("6 Plus mi") << true << 6 << 3 << "szeretjük"
                               << "Melyik gyümölcsöt szeretjük?";
    QTest::newRow("3 Plus ők") << true << 3 << 5 << "tesznek"
                               << "Mennyi cukrot tesznek a kávéba?";
    QTest::newRow("49 Plus te") << true << 49 << 1 << "vezeted"
                                << "Melyik vendéget vezeted az asztalhoz?";
    QTest::newRow("35 Plus ti") << true << 35 << 4 << "isszátok"
                                << "Hányadik pohár bort isszátok?";
    QTest::newRow("0 Plus ő capital") << true << 0 << 2 << "Kéri"
                                      << "";
}

// Exact, after trimming spaces only: no squeezing, no full stop, no capital reminder.
void TestDrillWindowVerbs::judging()
{
    QFETCH(bool, plus);
    QFETCH(int, item);
    QFETCH(int, person);
    QFETCH(QString, typed);
    QFETCH(QString, logged);
    Drill drill(3);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    if (plus)
        click(drill.plusButton());
    QVERIFY(drill.startOn(item, person));
    const int shownPerson = drill.shownPerson();
    // As a real message box would, it takes the focus while it is open.
    drill.app.toolkit.whileMessageShown = [&] { drill.solutionButton()->setFocus(); };
    drill.answer(typed);
    if (!logged.isEmpty()) {
        QCOMPARE(log(drill.app.toolkit), QStringList());
        QCOMPARE(drill.transcriptLines(), QStringList{logged});
        QVERIFY(drill.shownItem() != item);
        return;
    }
    QCOMPARE(
        log(drill.app.toolkit),
        (QStringList{QStringLiteral("beep"), QStringLiteral("! ") + drill.app.state.msgWrong}));
    QCOMPARE(drill.verbField()->text(), typed);
    QCOMPARE(drill.transcript()->toPlainText(), QString());
    QCOMPARE(drill.shownPerson(), shownPerson);
    QCOMPARE(QApplication::focusWidget(), drill.verbField());
}

// In Plus the person is drawn once per item: wrong answers and Solution keep it, and so
// does the stem that the lookup writes.
void TestDrillWindowVerbs::personStaysWithTheItem()
{
    Drill drill(3);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    click(drill.plusButton());
    QVERIFY(drill.startOn(37, 3));
    const QString solution = QStringLiteral("i The correct solution is: játsszuk");
    click(drill.solutionButton());
    drill.answer(QStringLiteral("játszuk"));
    click(drill.solutionButton());
    QCOMPARE(log(drill.app.toolkit),
             (QStringList{solution, QStringLiteral("beep"),
                          QStringLiteral("! ") + drill.app.state.msgWrong, solution}));
    QCOMPARE(QApplication::focusWidget(), drill.verbField());
    QCOMPARE(drill.shownPerson(), 3);
    QCOMPARE(drill.verbField()->text(), QStringLiteral("játszuk"));
    drill.app.toolkit.clear();
    drill.answer(QStringLiteral("játsszuk"));
    QCOMPARE(log(drill.app.toolkit), QStringList());
    QCOMPARE(drill.transcriptLines(), QStringList{QStringLiteral("Melyik számot játsszuk?")});
}

// Plus during a normal item: the run stops being counted, the pictures go, and Next still
// judges the item that was on show.
void TestDrillWindowVerbs::plusAfterANormalItem()
{
    Drill drill(3);
    QVERIFY(drill.startOn(4));
    click(drill.solutionButton());
    QCOMPARE(log(drill.app.toolkit),
             QStringList{QStringLiteral("i The correct solution is: választjuk")});
    drill.app.toolkit.clear();
    click(drill.plusButton());
    QCOMPARE(drill.shownPerson(), -1);
    for (QLineEdit *field : drill.verbSentence())
        QCOMPARE(field->text(), QString());
    drill.answer(QStringLiteral("választjuk"));
    QCOMPARE(
        log(drill.app.toolkit),
        (QStringList{QStringLiteral("beep"), QStringLiteral("! ") + drill.app.state.msgWrong}));

    // The Plus run starts afresh, transcript empty, Label1 gone until a normal run.
    QVERIFY(drill.startOn(40, 2));
    QVERIFY(drill.plusHintLabel()->isHidden());
    drill.answer(QStringLiteral("küld"));
    QCOMPARE(drill.transcriptLines(), QStringList{QStringLiteral("Hány csomagot küld haza?")});
}

QTEST_MAIN(TestDrillWindowVerbs)
#include "tst_drillwindowverbs.moc"
