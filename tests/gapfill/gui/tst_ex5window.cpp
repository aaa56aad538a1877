#include "exercises/gapfill/gui/ex5window.h"
#include "support/driver.h"
#include "support/testapp.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace virbo;

using Icon = Toolkit::Icon;

namespace {
const QString completed = QStringLiteral(
    "You have completed the exercise. If you want to restart it, click the \"Restart\" button.");
const QStringList startTexts{"", "iszik", "", "megy", "",      "",      "", "",
                             "", "",      "", "",     "eszik", "iszik", "", ""};
const QList<int> pieceNumbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20};

// The exercise-5 window opened as the menu opens it, active, with its controls by role.
struct Five
{
    Five()
    {
        window = app.open<Ex5Window>(5);
        if (!window || !QTest::qWaitForWindowActive(window))
            qFatal("the exercise-5 window did not open");
        app.toolkit.clear(); // the opening's move into the topmost band
    }

    QLineEdit *gap(int n) const { return window->gaps().at(n); }
    QLineEdit *piece(int n) const { return window->pieces().at(n); }
    QPushButton *startButton() const { return window->startButton(); }
    QPushButton *nextButton() const { return window->nextButton(); }
    QPushButton *solutionButton() const { return window->solutionButton(); }
    QLabel *instruction() const { return window->instructionLabel(); }
    QComboBox *combo() const { return window->subjectList(); }
    // The frame's lines: 1 top, 2 right, 3 bottom, 4 left.
    QFrame *frameLine(int n) const { return window->frameLines().at(n - 1); }
    QWidget *focused() const { return ::focused(); }
    // Picks a subject from the list with the arrow keys, as a learner would.
    void choose(int subject) const
    {
        combo()->setFocus();
        for (int tries = 0; combo()->currentIndex() != subject && tries < 3; ++tries)
            QTest::keyClick(combo(), combo()->currentIndex() < subject ? Qt::Key_Down : Qt::Key_Up);
    }
    // Replaces what the focused gap holds by `text`, typed on English keys, then Enter.
    void typeAndEnter(const QString &text) const
    {
        auto *field = qobject_cast<QLineEdit *>(focused());
        QVERIFY(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keysFor(text));
        QTest::keyClick(field, Qt::Key_Return);
    }
    void answer(int n, const QString &text) const
    {
        QTest::mouseClick(gap(n), Qt::LeftButton);
        typeAndEnter(text);
    }
    // As a modal box would, a message takes the focus while it is shown.
    void messagesTakeFocus()
    {
        app.toolkit.whileMessageShown = [this] { combo()->setFocus(); };
    }

    TestApp app;
    Ex5Window *window = nullptr;
};

bool looksOpen(const QLineEdit *gap)
{
    return !gap->isReadOnly() && gap->palette().color(QPalette::Base) == QColor(0xFFC0BB) &&
           gap->palette().color(QPalette::Text) == Qt::black && gap->font().pointSizeF() == 12;
}

bool looksLocked(const QLineEdit *gap)
{
    return gap->isReadOnly() && gap->palette().color(QPalette::Base) == QColor(0xFF0000) &&
           gap->palette().color(QPalette::Text) == Qt::white;
}
} // namespace

class TestEx5Window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void opensReadyToStart();
    void judgesAGap_data();
    void judgesAGap();
    void lockedGapsAndTheFocus();
    void subjectChangeInARun();
    void subjectTypedCompletes_data();
    void subjectTypedCompletes();
    void everySubjectCompletes_data();
    void everySubjectCompletes();
    void tabOrder();
    void textReadsOnUnclipped_data();
    void textReadsOnUnclipped();
    void subjectRowsMeasuredFromTheTexts_data();
    void subjectRowsMeasuredFromTheTexts();
};

void TestEx5Window::opensReadyToStart()
{
    Five five;
    QCOMPARE(five.focused(), five.gap(0));
    QVERIFY(five.window->windowTitle().endsWith(QStringLiteral(" 14. lecke: 5.")));
    QCOMPARE(five.instruction()->text(), QStringLiteral("5. Fill in the gaps."));
    QCOMPARE(five.combo()->currentText(), QStringLiteral("Miklósék"));
    QCOMPARE(five.combo()->count(), 3);
    QCOMPARE(five.combo()->itemText(1), QStringLiteral("mi"));
    QCOMPARE(five.combo()->itemText(2), QStringLiteral("ti"));
    QCOMPARE(five.startButton()->text(), QStringLiteral("&Start"));
    QVERIFY(five.startButton()->isEnabled());
    QVERIFY(!five.nextButton()->isEnabled());
    QCOMPARE(five.piece(17)->text(),
             QStringLiteral("a számlát. Fizet, és majdnem kétszáz forint borravalót ad"));
    for (int n = 0; n < 16; ++n) {
        QCOMPARE(five.gap(n)->text(), startTexts[n]);
        QVERIFY(five.window->ex5Run().gapLocked(n) && five.gap(n)->isReadOnly());
        QCOMPARE(five.gap(n)->palette().color(QPalette::Base), QColor(0xFFC0BB));
        QCOMPARE(five.gap(n)->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // A gap takes the focus but no typing; Enter, Solution and Help's return do nothing.
    QTest::mouseClick(five.gap(1), Qt::LeftButton);
    QCOMPARE(five.focused(), five.gap(1));
    QTest::keyClicks(five.gap(1), QStringLiteral("x'"));
    QTest::keyClick(five.gap(1), Qt::Key_Return);
    QCOMPARE(five.gap(1)->text(), QStringLiteral("iszik"));
    click(five.solutionButton());
    QVERIFY(five.app.toolkit.events.isEmpty());
    click(five.window->helpButton());
    QCOMPARE(five.app.toolkit.messages().size(), 1);
    QCOMPARE(five.focused(), five.window->helpButton());
}

void TestEx5Window::judgesAGap_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("shown");
    // Every answer form is judged in tst_ex5run; here the window shows each kind of verdict.
    QTest::newRow("gap 1 left at iszik") << 0 << 1 << "iszik" << false << "iszik";
    QTest::newRow("spaces around isznak") << 0 << 1 << "  isznak   " << true << " isznak ";
    QTest::newRow("inner spaces squeezed") << 0 << 1 << "isz   nak" << false << "isz nak";
    QTest::newRow("nothing due in the last gap") << 0 << 15 << " " << true << " ";
    QTest::newRow("accented, typed on English keys") << 2 << 6 << "tök" << true << "tök";
    QTest::newRow("accented ending for mi") << 1 << 3 << "megyünk" << true << "megyünk";
}

void TestEx5Window::judgesAGap()
{
    QFETCH(int, subject);
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, shown);
    Five five;
    if (subject != 0)
        five.choose(subject);
    click(five.startButton());
    five.messagesTakeFocus();

    QTest::mouseClick(five.gap(gap), Qt::LeftButton);
    if (typed == startTexts[gap]) // left as Start put it
        QTest::keyClick(five.gap(gap), Qt::Key_Return);
    else
        five.typeAndEnter(typed);
    QCOMPARE(five.gap(gap)->text(), shown);
    if (right) {
        QVERIFY(five.app.toolkit.events.isEmpty());
        QVERIFY(looksLocked(five.gap(gap)));
        QCOMPARE(five.focused(), five.gap((gap + 1) % 16));
    } else {
        QCOMPARE(five.app.toolkit.beeps(), 1);
        QCOMPARE(five.app.toolkit.messages(), QStringList{five.app.state.msgWrong});
        QCOMPARE(five.app.toolkit.events.last().icon, Icon::Exclamation);
        QCOMPARE(five.app.toolkit.events.last().title, five.app.state.msgTitle);
        QVERIFY(looksOpen(five.gap(gap)));
        QCOMPARE(five.focused(), five.gap(gap));
    }
}

void TestEx5Window::lockedGapsAndTheFocus()
{
    Five five;
    click(five.startButton());
    five.answer(0, QStringLiteral("ják"));
    QCOMPARE(five.focused(), five.gap(1));

    // A locked gap takes the focus but no typing; Enter moves on without a word.
    QTest::mouseClick(five.gap(0), Qt::LeftButton);
    QCOMPARE(five.focused(), five.gap(0));
    QTest::keyClicks(five.gap(0), QStringLiteral("x"));
    QTest::keyClick(five.gap(0), Qt::Key_Return);
    QCOMPARE(five.gap(0)->text(), QStringLiteral("ják"));
    QCOMPARE(five.focused(), five.gap(1));
    QVERIFY(five.app.toolkit.events.isEmpty());

    // Solution does nothing there; Help and Char leave the focus on their buttons.
    QTest::mouseClick(five.gap(0), Qt::LeftButton);
    click(five.solutionButton());
    QVERIFY(five.app.toolkit.events.isEmpty());
    click(five.window->helpButton());
    QCOMPARE(five.focused(), five.window->helpButton());
    click(five.window->charButton());
    QCOMPARE(five.focused(), five.window->charButton());
    five.app.toolkit.clear();
    five.messagesTakeFocus();

    // On an open gap each of them gives the focus back; Solution does not fill the gap in.
    QTest::mouseClick(five.gap(2), Qt::LeftButton);
    click(five.solutionButton());
    QCOMPARE(five.app.toolkit.messages(), QStringList{"The correct solution is: nek"});
    QCOMPARE(five.app.toolkit.events.last().icon, Icon::Exclamation);
    QCOMPARE(five.focused(), five.gap(2));
    QCOMPARE(five.gap(2)->text(), QString());
    click(five.window->helpButton());
    QCOMPARE(five.focused(), five.gap(2));
    click(five.window->charButton());
    QCOMPARE(five.focused(), five.gap(2));

    QTest::mouseClick(five.gap(8), Qt::LeftButton);
    click(five.solutionButton());
    QCOMPARE(five.app.toolkit.messages().last(), QStringLiteral("The correct solution is: "));

    // The caret goes to the end of what a gap holds, also when it is reached by Tab.
    QTest::mouseClick(five.gap(3), Qt::LeftButton);
    five.gap(2)->setFocus();
    QTest::keyClick(five.gap(2), Qt::Key_Tab);
    QCOMPARE(five.focused(), five.gap(3));
    QVERIFY(!five.gap(3)->hasSelectedText());
    QCOMPARE(five.gap(3)->cursorPosition(), 4);
}

void TestEx5Window::subjectTypedCompletes_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("clicked, one letter") << true << QStringLiteral("t") << QStringLiteral("ti");
    QTest::newRow("focused, another case")
        << false << QStringLiteral("mIK") << QStringLiteral("mIKlósék");
}

// An editable list completes what is typed into it from its items, as Qt's boxes do.
void TestEx5Window::subjectTypedCompletes()
{
    QFETCH(bool, byClick);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Five five;
    QLineEdit *field = five.combo()->lineEdit();
    if (byClick)
        QTest::mouseClick(field, Qt::LeftButton);
    else
        five.combo()->setFocus();
    QCOMPARE(five.focused(), five.combo());
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), shown);
}

void TestEx5Window::subjectChangeInARun()
{
    Five five;
    click(five.startButton());
    five.answer(0, QStringLiteral("ják"));

    five.choose(1);
    QCOMPARE(five.combo()->currentText(), QStringLiteral("mi"));
    QVERIFY(five.startButton()->isEnabled());
    QCOMPARE(five.focused(), five.startButton());
    QVERIFY(five.nextButton()->isEnabled());
    QCOMPARE(five.piece(0)->text(), QStringLiteral("Miklósék meghív"));
    QVERIFY(looksLocked(five.gap(0)));

    five.answer(1, QStringLiteral("isznak"));
    QCOMPARE(five.app.toolkit.messages(), QStringList{five.app.state.msgWrong});
    five.answer(1, QStringLiteral("iszunk"));
    QVERIFY(looksLocked(five.gap(1)));

    click(five.startButton());
    QCOMPARE(five.piece(0)->text(), QStringLiteral("(Mi) meghív"));
    QCOMPARE(five.piece(8)->text(), QStringLiteral("minket. Leül"));
    QCOMPARE(five.piece(16)->text(), QStringLiteral(". (Én) kér"));
    QCOMPARE(five.piece(2)->text(), QStringLiteral("egy pohár"));
    for (int n = 0; n < 16; ++n) {
        QCOMPARE(five.gap(n)->text(), startTexts[n]);
        QVERIFY(looksOpen(five.gap(n)));
    }
    QVERIFY(!five.startButton()->isEnabled());
    QCOMPARE(five.focused(), five.gap(0));
}

void TestEx5Window::everySubjectCompletes_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("firstPiece");
    QTest::addColumn<QString>("askPiece"); // ends the sentence before it with a full stop
    QTest::addColumn<QString>("billPiece");
    QTest::newRow("Miklósék") << 0 << QStringList{"ják",    "isznak", "nek", "mennek", "ja", "i",
                                                  "nek",    "ik",     "",    "",       "i",  "ja",
                                                  "esznek", "isznak", "i",   ""}
                              << "Miklósék meghív"
                              << ". Miklós kér"
                              << "a számlát. Fizet, és majdnem kétszáz forint borravalót ad";
    QTest::newRow("mi") << 1 << QStringList{"juk",    "iszunk", "ünk", "megyünk", "ja", "",
                                            "ünk",    "jük",    "ek",  "",        "i",  "ja",
                                            "eszünk", "iszunk", "em",  "ok"}
                        << "(Mi) meghív"
                        << ". (Én) kér"
                        << "a számlát. Fizetek, és majdnem kétszáz forint borravalót ad";
    QTest::newRow("ti") << 2 << QStringList{"játok",  "isztok", "tek", "mentek", "ja", "",
                                            "tök",    "itek",   "sz",  "",       "i",  "ja",
                                            "esztek", "isztok", "ed",  "sz"}
                        << "(Ti) meghív"
                        << ". (Te) kér"
                        << "a számlát. Fizetsz, és majdnem kétszáz forint borravalót ad";
}

void TestEx5Window::everySubjectCompletes()
{
    QFETCH(int, subject);
    QFETCH(QStringList, answers);
    QFETCH(QString, firstPiece);
    QFETCH(QString, askPiece);
    QFETCH(QString, billPiece);
    Five five;
    if (subject != 0)
        five.choose(subject);
    // The last gap is locked before the end message, and the buttons change only after it.
    QStringList whileShown;
    five.app.toolkit.whileMessageShown = [&] {
        whileShown << QStringLiteral("Start %1, Next %2, gap 15 %3")
                          .arg(five.startButton()->isEnabled() ? "open" : "shut",
                               five.nextButton()->isEnabled() ? "open" : "shut",
                               looksLocked(five.gap(15)) ? "locked" : "open");
    };

    // Two runs: Restart must begin the count afresh.
    for (const char *run : {"&Start", "&Restart"}) {
        QCOMPARE(five.startButton()->text(), QLatin1String(run));
        click(five.startButton());
        QCOMPARE(five.piece(0)->text(), firstPiece);
        QCOMPARE(five.piece(16)->text(), askPiece);
        QCOMPARE(five.piece(17)->text(), billPiece);
        for (int n = 0; n < 16; ++n) {
            QCOMPARE(five.gap(n)->text(), startTexts[n]);
            QCOMPARE(five.focused(), five.gap(n));
            five.typeAndEnter(answers[n]);
        }
        QCOMPARE(five.app.toolkit.messages(), QStringList{completed});
        QCOMPARE(whileShown, QStringList{QStringLiteral("Start shut, Next open, gap 15 locked")});
        whileShown.clear();
        QCOMPARE(five.app.toolkit.events.last().icon, Icon::Stop);
        QCOMPARE(five.app.toolkit.events.last().title, five.app.state.msgTitle);
        QCOMPARE(five.startButton()->text(), QStringLiteral("&Restart"));
        QCOMPARE(five.focused(), five.startButton());
        QVERIFY(!five.nextButton()->isEnabled());
        for (int n = 0; n < 16; ++n) {
            QCOMPARE(five.gap(n)->text(), answers[n]);
            QVERIFY(looksLocked(five.gap(n)));
        }
        QTest::mouseClick(five.gap(4), Qt::LeftButton);
        QTest::keyClick(five.gap(4), Qt::Key_Return);
        QCOMPARE(five.app.toolkit.messages().size(), 1);
        five.app.toolkit.clear();
    }
    QCOMPARE(five.combo()->currentIndex(), subject);
}

void TestEx5Window::tabOrder()
{
    Five five;
    QStringList expected;
    for (int n = 0; n < 16; ++n)
        expected << QStringLiteral("Text1(%1)").arg(n);
    expected << "Command1"
             << "Command4"
             << "Command3"
             << "Command2"
             << "Command9"
             << "Command10"
             << "Combo1";
    for (int n : pieceNumbers)
        expected << QStringLiteral("Text2(%1)").arg(n);
    expected << "Command5"
             << "Command6"
             << "Command7"
             << "Command8"
             << "Command11"
             << "Command12";

    QStringList order;
    QWidget *widget = five.gap(0);
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty())
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != five.gap(0));
    QCOMPARE(order, expected);
}

void TestEx5Window::textReadsOnUnclipped_data()
{
    QTest::addColumn<int>("subject"); // -1: before the first Start
    QTest::newRow("before Start") << -1;
    QTest::newRow("Miklósék") << 0;
    QTest::newRow("mi") << 1;
    QTest::newRow("ti") << 2;
}

void TestEx5Window::textReadsOnUnclipped()
{
    QFETCH(int, subject);
    Five five;
    if (subject >= 0) {
        if (subject != 0)
            five.choose(subject);
        click(five.startButton());
    }
    const QRect inside(
        QPoint(five.frameLine(4)->geometry().right() + 1,
               five.frameLine(1)->geometry().bottom() + 1),
        QPoint(five.frameLine(2)->geometry().left() - 1, five.frameLine(3)->geometry().top() - 1));

    QList<QLineEdit *> fields;
    for (int n = 0; n < 16; ++n)
        fields << five.gap(n);
    for (int n : pieceNumbers) {
        QLineEdit *piece = five.piece(n);
        fields << piece;
        const int needed = QFontMetrics(piece->font()).horizontalAdvance(piece->text()) + 4;
        QVERIFY2(needed <= piece->width(), qPrintable(piece->objectName()));
    }
    std::sort(fields.begin(), fields.end(), [](QLineEdit *a, QLineEdit *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QLineEdit *field = fields[i];
        QVERIFY2(inside.contains(field->geometry()), qPrintable(field->objectName()));
        // Within a row one field follows the other without a hole and without overlap.
        if (i > 0 && fields[i - 1]->y() == field->y())
            QVERIFY2(fields[i - 1]->geometry().right() + 1 == field->x(),
                     qPrintable(field->objectName()));
    }
}

void TestEx5Window::subjectRowsMeasuredFromTheTexts_data()
{
    QTest::addColumn<int>("subject");
    QTest::newRow("Miklósék") << 0;
    QTest::newRow("mi") << 1;
    QTest::newRow("ti") << 2;
}

void TestEx5Window::subjectRowsMeasuredFromTheTexts()
{
    QFETCH(int, subject);
    Five five;
    const Ex5Window::RowPlaces fromTexts = five.window->subjectPlaces(subject);
    // The same places as measured in the fields holding the subject's texts, the other
    // pieces empty.
    for (QLineEdit *piece : five.window->pieces())
        if (piece)
            piece->clear();
    for (const Ex5SubjectText &row : ex5SubjectTexts)
        five.piece(row.piece)->setText(QString::fromUtf8(row.bySubject.at(subject)));
    const Ex5Window::RowPlaces fromFields = Ex5Window::placeRows([&](int n) {
        const QLineEdit *piece = five.piece(n);
        return QFontMetrics(piece->font()).horizontalAdvance(piece->text());
    });
    for (std::size_t n = 0; n < fromFields.size(); ++n)
        QCOMPARE(fromTexts[n], fromFields[n]);
    // The frame is right of every row.
    for (const QRect &place : fromTexts)
        QVERIFY(place.right() < five.frameLine(2)->geometry().left());
}

QTEST_MAIN(TestEx5Window)
#include "tst_ex5window.moc"
