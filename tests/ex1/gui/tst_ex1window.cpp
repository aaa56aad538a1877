#include "exercises/ex1/gui/ex1window.h"
#include "support/driver.h"
#include "support/testapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;
using Icon = Toolkit::Icon;

namespace {
const QString wrongText = QStringLiteral("It is wrong. Try again.");
const QString endText = QStringLiteral("You have accomplished the exercice. Congratulations.");

enum class Field { Base, Ending };

// The window as the menu opens it, with the controls the tests drive.
struct Window
{
    explicit Window(TestApp &app) : gyx1(app.open<Ex1Window>(1))
    {
        if (!gyx1)
            qFatal("the exercise-1 window did not open");
        base = gyx1->baseWordField();
        ending = gyx1->endingField();
        log = gyx1->transcript();
        start = gyx1->startButton();
        next = gyx1->nextButton();
        solution = gyx1->solutionButton();
    }
    QLineEdit *field(Field which) const { return which == Field::Base ? base : ending; }

    Ex1Window *gyx1;
    QLineEdit *base;
    QLineEdit *ending;
    QPlainTextEdit *log;
    QPushButton *start;
    QPushButton *next;
    QPushButton *solution;
};

// Item number by base word, and the answers, as the window's lists hold them.
struct Material
{
    Material()
    {
        BaseWordList(words);
        AnswerList(answers);
    }
    int itemOf(const QString &word) const
    {
        for (int n = 1; n <= ex1ItemCount; ++n)
            if (words[n] == word)
                return n;
        return 0;
    }
    Ex1List words;
    Ex1List answers;
};

// The widest run of columns without text between the first and the last column with text;
// frames and backgrounds are lighter than the black letters.
int widestBlank(const QImage &image)
{
    int widest = 0;
    int lastInk = -1;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 100;
        if (!ink)
            continue;
        if (lastInk >= 0)
            widest = std::max(widest, x - lastInk - 1);
        lastInk = x;
    }
    return widest;
}

} // namespace

Q_DECLARE_METATYPE(Field)

class TestEx1Window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void wholeRunThenRestart();
    void answers_data();
    void answers();
    void typedKeys_data();
    void typedKeys();
    void focusAndCaret();
    void fieldsReadAsOneWord();
};

void TestEx1Window::wholeRunThenRestart()
{
    TestApp app;
    Window w(app);
    QVERIFY(QTest::qWaitForWindowActive(w.gyx1));
    const Material material;
    QCOMPARE(w.start->text(), QStringLiteral("&Start"));
    QVERIFY(!w.next->isEnabled());

    // First run on the generator's own draws: every word comes exactly once.
    QTest::mouseClick(w.start, Qt::LeftButton);
    QVERIFY(!w.start->isEnabled());
    QStringList shown;
    QString expectedLog;
    for (int i = 0; i < ex1ItemCount; ++i) {
        const int item = material.itemOf(w.base->text());
        QVERIFY2(item > 0, qPrintable(w.base->text()));
        QVERIFY(messagesOf(app.toolkit).isEmpty());
        shown.append(w.base->text());
        w.base->setText(material.answers[item]);
        expectedLog += material.answers[item] + QStringLiteral("; ");
        QTest::keyClick(w.ending, Qt::Key_Return);
    }
    shown.sort();
    QStringList all(material.words.begin() + 1, material.words.end());
    all.sort();
    QCOMPARE(shown, all);
    QCOMPARE(w.log->toPlainText(), expectedLog);

    const auto messages = messagesOf(app.toolkit);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, endText);
    QCOMPARE(messages[0].icon, Icon::Information);
    QCOMPARE(messages[0].title, app.state.msgTitle);
    QCOMPARE(app.toolkit.beeps(), 0);
    QVERIFY(w.base->text().isEmpty());
    QVERIFY(!w.next->isEnabled());
    QVERIFY(w.start->isEnabled());
    QCOMPARE(w.start->text(), QStringLiteral("Restart"));
    QCOMPARE(QApplication::focusWidget(), w.start);
    QTest::mouseClick(w.solution, Qt::LeftButton);
    QCOMPARE(messagesOf(app.toolkit).size(), 1);

    // Restart: an empty log, and every item can come again, in any order: here backwards,
    // each typed as a learner would, cutting a final a or e from the base word.
    QList<int> backwards;
    for (int n = ex1ItemCount; n >= 1; --n)
        backwards.append(n);
    app.toolkit.clear();
    app.toolkit.script(backwards);
    QTest::keyClick(w.start, Qt::Key_Return);
    QVERIFY(w.log->toPlainText().isEmpty());
    for (int n : backwards) {
        QCOMPARE(w.base->text(), material.words[n]);
        const QString &word = material.words[n];
        const QString &answer = material.answers[n];
        qsizetype kept = 0;
        while (kept < word.size() && word.at(kept) == answer.at(kept))
            ++kept;
        w.base->setText(word.left(kept));
        w.ending->setText(answer.mid(kept));
        QTest::keyClick(w.base, Qt::Key_Return);
    }
    QCOMPARE(app.toolkit.messages(), QStringList{endText});
    QCOMPARE(app.toolkit.beeps(), 0);
    QCOMPARE(w.start->text(), QStringLiteral("Restart"));
}

void TestEx1Window::answers_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<Field>("enterIn");
    QTest::addColumn<QString>("log"); // empty: refused

    // clang-format off
    QTest::newRow("base word and ending") << 1 << "hajó" << "val" << Field::Ending << "hajóval; ";
    QTest::newRow("whole word, base field") << 1 << "hajóval" << "" << Field::Base << "hajóval; ";
    QTest::newRow("whole word, ending field") << 1 << "" << "hajóval" << Field::Ending << "hajóval; ";
    QTest::newRow("outer spaces ignored, base logged as typed") << 1 << " hajó  " << "  val " << Field::Ending << " hajó  val; ";
    QTest::newRow("capital first letter") << 1 << "Hajó" << "val" << Field::Ending << "";
    // clang-format on
}

void TestEx1Window::answers()
{
    QFETCH(int, item);
    QFETCH(QString, base);
    QFETCH(QString, ending);
    QFETCH(Field, enterIn);
    QFETCH(QString, log);
    TestApp app;
    Window w(app);
    const Material material;
    app.toolkit.script({item, 30});
    QTest::mouseClick(w.start, Qt::LeftButton);
    QCOMPARE(w.base->text(), material.words[item]);

    w.base->setText(base);
    w.ending->setText(ending);
    QString endingUnderBox;
    app.toolkit.whileMessageShown = [&] { endingUnderBox = w.ending->text(); };
    QTest::keyClick(w.field(enterIn), Qt::Key_Return);

    QVERIFY(w.ending->text().isEmpty());
    if (!log.isEmpty()) {
        QVERIFY(app.toolkit.events.isEmpty());
        QCOMPARE(w.log->toPlainText(), log);
        QCOMPARE(w.base->text(), material.words[30]);
        return;
    }
    QCOMPARE(app.toolkit.events.size(), 2);
    QCOMPARE(app.toolkit.events[0].kind, Kind::Beep);
    QCOMPARE(app.toolkit.events[1].kind, Kind::Message);
    QCOMPARE(app.toolkit.events[1].icon, Icon::Stop);
    QCOMPARE(app.toolkit.events[1].title, app.state.msgTitle);
    QCOMPARE(app.toolkit.events[1].text, wrongText);
    // The refused ending stays in sight while the box is up and goes once it is closed.
    QCOMPARE(endingUnderBox, ending);
    QCOMPARE(w.base->text(), base);
    QVERIFY(w.log->toPlainText().isEmpty());
    QVERIFY(w.next->isEnabled());

    // The item stays on: its right answer is taken now.
    w.base->setText(material.answers[item]);
    QTest::keyClick(w.ending, Qt::Key_Return);
    QCOMPARE(app.toolkit.events.size(), 2);
    QCOMPARE(w.log->toPlainText(), material.answers[item] + QStringLiteral("; "));
}

void TestEx1Window::typedKeys_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("ending: solidus, zero, quotation mark") << Field::Ending << "/0\"" << QStringLiteral("ú0\"");
    QTest::newRow("ending: its own letters") << Field::Ending << "'\\[-]=" << QStringLiteral("áóöőüű");
    QTest::newRow("base word: MapKey") << Field::Base << "0-\"/" << QStringLiteral("öüÁ/");
    // clang-format on
}

void TestEx1Window::typedKeys()
{
    QFETCH(Field, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TestApp app;
    Window w(app);
    QTest::mouseClick(w.start, Qt::LeftButton);
    QLineEdit *typedInto = w.field(field);
    typedInto->clear();
    QTest::keyClicks(typedInto, typed);
    QCOMPARE(typedInto->text(), expected);
}

void TestEx1Window::focusAndCaret()
{
    TestApp app;
    Window w(app);
    QVERIFY(QTest::qWaitForWindowActive(w.gyx1));
    app.toolkit.script({4});
    QTest::mouseClick(w.start, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.ending);

    // Into the base word by Tab, which would select the whole word: the caret goes to its end.
    QTest::keyClick(w.ending, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.base);
    QVERIFY(!w.base->hasSelectedText());
    QCOMPARE(w.base->cursorPosition(), w.base->text().size());

    // A modal box takes the focus while it is shown; Help and Char give it to the ending field.
    app.toolkit.whileMessageShown = [&] { w.solution->setFocus(); };
    QTest::mouseClick(w.gyx1->helpButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.ending);
    w.solution->setFocus();
    QTest::mouseClick(w.gyx1->charButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w.ending);

    // Solution gives the focus to the base word, caret at its end, and changes nothing else.
    app.toolkit.clear();
    w.ending->setText(QStringLiteral("v"));
    QTest::mouseClick(w.solution, Qt::LeftButton);
    QCOMPARE(app.toolkit.messages(),
             QStringList{QStringLiteral("The correct solution is: tanárnővel")});
    QCOMPARE(app.toolkit.events[0].icon, Icon::Exclamation);
    QCOMPARE(app.toolkit.events[0].title, app.state.msgTitle);
    QCOMPARE(QApplication::focusWidget(), w.base);
    QCOMPARE(w.base->cursorPosition(), w.base->text().size());
    QCOMPARE(w.base->text(), QStringLiteral("tanárnő"));
    QCOMPARE(w.ending->text(), QStringLiteral("v"));
    QVERIFY(w.log->toPlainText().isEmpty());
}

void TestEx1Window::fieldsReadAsOneWord()
{
    TestApp app;
    Window w(app);
    app.toolkit.script({23});
    QTest::mouseClick(w.start, Qt::LeftButton);
    QCOMPARE(w.base->text(), QStringLiteral("taxi"));
    QVERIFY(w.base->alignment() & Qt::AlignRight);

    w.ending->setText(QStringLiteral("val"));
    w.log->setFocus(); // no caret in the pictures
    const QRect both = w.base->geometry().united(w.ending->geometry());
    const int seam = widestBlank(w.gyx1->centralWidget()->grab(both).toImage());
    w.ending->clear();
    w.base->setText(QStringLiteral("taxival"));
    const int inWord = widestBlank(w.base->grab().toImage());
    w.base->setText(QStringLiteral("taxi val"));
    const int space = widestBlank(w.base->grab().toImage());
    // The seam must look like the room between letters, not like a space.
    QVERIFY2(
        seam - inWord < space - seam,
        qPrintable(
            QStringLiteral("seam %1, in a word %2, a space %3").arg(seam).arg(inWord).arg(space)));
}

QTEST_MAIN(TestEx1Window)
#include "tst_ex1window.moc"
