/*
 * Tests the window that exercises 2, 3 and 4 share: what it shows on opening, how a go-to button
 * changes it in place, where the focus and the caret land, and what a paste does to the
 * transcript. Qt Test calls a test slot once for each row of the table its _data partner fills,
 * and QFETCH reads the columns of that row by name. A test builds a fresh Drill (badExerciseMode
 * builds the window itself), acts through its controls and compares the result. Tests that read
 * QApplication::focusWidget() first show the window and wait until it is active, since the result
 * depends on that.
 */
#include "drillfixture.h"

#include "exercises/gapfill/gui/ex5window.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>

#include <limits>
#include <memory>

using namespace virbo;

namespace {
// Exercises 2 and 3 word their instruction one way on opening and another way after a change in
// place, so opening2 and opening3 serve layoutAtOpening alone and changeInPlace_data spells out
// the other wording. Exercise 4 has a single wording, and opening4 stands for both.
const QString opening2 = QStringLiteral("2. Answer the questions using the words in brackets.");
const QString opening3 =
    QStringLiteral("3. Put in the correct form of the verb. Pay attention to the person.");
const QString opening4 = QStringLiteral("4. Make sentences. Use reported speech.");

// isHidden() tells whether the widget itself was hidden, whatever the state of its window.
// isVisible() would be false for a control as long as its window is not on screen, and several
// tests here never call show().
bool shown(const QWidget *widget)
{
    return !widget->isHidden();
}
} // namespace

class TestDrillWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot of this name once, before the first test, so initTestFonts() has run
    // before a Drill exists.
    void initTestCase() { initTestFonts(); }
    void layoutAtOpening_data();
    void layoutAtOpening();
    void changeInPlace_data();
    void changeInPlace();
    void changeAndBackKeepsTheAnswer_data();
    void changeAndBackKeepsTheAnswer();
    void otherGoToButtonsLeave();
    void focusFollowsTheExercise_data();
    void focusFollowsTheExercise();
    void focusGoesStraightOn_data();
    void focusGoesStraightOn();
    void keysAndCaret();
    void transcriptFollowsItsLastLine();
    void pasteIntoTranscript_data();
    void pasteIntoTranscript();
    void pasteWithoutText_data();
    void pasteWithoutText();
    void badExerciseMode_data();
    void badExerciseMode();
};

void TestDrillWindow::layoutAtOpening_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("2") << 2 << opening2;
    QTest::newRow("3") << 3 << opening3;
    QTest::newRow("4") << 4 << opening4;
}

// Nothing has been started here: Next is closed until the first Start, the labels are empty, and
// shownPerson() gives -1 for no person. Exercise 3 has the fields of verbSentence() in place of
// the single answer line, so each row finds one of the two hidden.
void TestDrillWindow::layoutAtOpening()
{
    QFETCH(int, exercise);
    QFETCH(QString, instruction);
    Drill drill(exercise);
    QCOMPARE(drill.instructionLabel()->text(), instruction);
    QCOMPARE(shown(drill.answerLine()), exercise != 3);
    for (QLineEdit *field : drill.verbSentence()) {
        QCOMPARE(shown(field), exercise == 3);
        QCOMPARE(field->text(), QString());
    }
    for (QLabel *label : drill.itemLabels())
        QCOMPARE(label->text(), QString());
    QCOMPARE(drill.shownPerson(), -1);
    QVERIFY(shown(drill.plusHintLabel()));
    QVERIFY(shown(drill.plusButton()));
    QVERIFY(!drill.nextButton()->isEnabled());
    QVERIFY(drill.startButton()->isEnabled());
    QCOMPARE(drill.startButton()->text(), QStringLiteral("&Start"));
    // The gap fields refuse typing but still take the focus: keysAndCaret tabs on from
    // gapBeforeField().
    QVERIFY(drill.gapBeforeField()->isReadOnly() && drill.gapAfterField()->isReadOnly());
    QVERIFY(!drill.transcript()->isReadOnly());
}

void TestDrillWindow::changeInPlace_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Tells whether Plus is pressed before the change. Of the rows with true, "4 to 3" is the one
    // that expects the hint back at Start.
    QTest::addColumn<bool>("afterPlus");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("2 to 4") << 2 << 4 << false << opening4;
    QTest::newRow("4 to 2") << 4 << 2 << false
                            << "2. Answer the questions. Use the words in brackets.";
    QTest::newRow("4 to 3 after Plus")
        << 4 << 3 << true << "3. Put in the correct form of the verb.";
    QTest::newRow("2 to 4 after Plus") << 2 << 4 << true << opening4;
    QTest::newRow("3 to 2") << 3 << 2 << false
                            << "2. Answer the questions. Use the words in brackets.";
    QTest::newRow("3 to 4 after Plus") << 3 << 4 << true << opening4;
}

// The same window runs the new exercise from Ready; Next and Start keep their state.
void TestDrillWindow::changeInPlace()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, afterPlus);
    QFETCH(QString, instruction);
    Drill drill(from);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    // Answering item 0 puts a line in the transcript and moves the run on, so the checks for empty
    // text below would fail if the change cleared nothing.
    QVERIFY(drill.startOn(0));
    drill.answer(drill.rightAnswer(0));
    if (afterPlus)
        click(drill.plusButton());

    click(drill.goToButton(to));
    QCOMPARE(drill.app.shell.exerciseWindow(), drill.window);
    QCOMPARE(drill.exercise(), to);
    QCOMPARE(drill.window->windowTitle(),
             drill.app.state.msgTitle + QStringLiteral(": %1").arg(to));
    QCOMPARE(drill.instructionLabel()->text(), instruction);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(drill.window->goToButton(n)->isEnabled(), n != to);
    QCOMPARE(QApplication::focusWidget(), drill.startButton());
    // Both are open at once: Start because the new exercise is at Ready, Next because the earlier
    // run had opened it. In a window just opened, Next is still closed.
    QVERIFY(drill.startButton()->isEnabled());
    QVERIFY(drill.nextButton()->isEnabled());
    QCOMPARE(drill.transcript()->toPlainText(), QString());
    for (QLabel *label : drill.itemLabels())
        QCOMPARE(label->text(), QString());
    // Plus hides its button and its hint. The change brings back the button but not the hint:
    // after 2 to 4 with Plus pressed, the button shows and the hint stays hidden.
    QVERIFY(shown(drill.plusButton()));
    QCOMPARE(shown(drill.plusHintLabel()), !afterPlus);
    QCOMPARE(shown(drill.speakerLabel()), to != 2);
    QCOMPARE(shown(drill.answerLine()), to != 3);
    for (QLineEdit *field : drill.verbSentence())
        QCOMPARE(shown(field), to == 3);
    if (to != 3)
        QCOMPARE(drill.shownPerson(), -1);

    // Start runs the normal variant afresh, and brings Label1 back in exercise 3.
    QVERIFY(drill.startOn(1));
    QVERIFY(shown(drill.plusButton()));
    QCOMPARE(shown(drill.plusHintLabel()), !afterPlus || to == 3);
    if (to == 3)
        QCOMPARE(drill.shownPerson(), fixedPerson(1));
    else
        QVERIFY(drill.questionLabel()->text().startsWith(QStringLiteral("  ")));
    // Exercise 3 logs a whole sentence, so the expected line is written out. The other two log the
    // very text given as the answer.
    const QString line =
        to == 3 ? QStringLiteral("Milyen szendvicset esztek?") : drill.rightAnswer(1);
    drill.answer(drill.rightAnswer(1));
    QCOMPARE(drill.transcriptLines(), QStringList{line});
}

void TestDrillWindow::changeAndBackKeepsTheAnswer_data()
{
    QTest::addColumn<bool>("nextIn3");
    QTest::addColumn<QString>("kept");
    QTest::newRow("as typed") << false << " Fél  ig";
    // Next squeezes Text1 in exercise 3 too, where it is hidden.
    QTest::newRow("squeezed by Next in 3") << true << " Fél ig";
}

// Exercise 3 hides the answer line without emptying it. Start leaves one space in the line, so
// typing "Fél  ig" gives " Fél  ig", and that is what must be found on the way back.
void TestDrillWindow::changeAndBackKeepsTheAnswer()
{
    QFETCH(bool, nextIn3);
    QFETCH(QString, kept);
    Drill drill(2);
    click(drill.startButton());
    typeText(drill.answerLine(), QStringLiteral("Fél  ig"));
    click(drill.goToButton(3));
    // Next is still open after the change, so Enter judges the x although exercise 3 has not been
    // started. The x is refused and stays, while in the hidden line the two inner spaces become
    // one and the leading space is kept.
    if (nextIn3) {
        Drill::enter(drill.verbField(), QStringLiteral("x"));
        QCOMPARE(
            log(drill.app.toolkit),
            (QStringList{QStringLiteral("beep"), QStringLiteral("! ") + drill.app.state.msgWrong}));
        QCOMPARE(drill.verbField()->text(), QStringLiteral("x"));
    }
    click(drill.goToButton(2));
    QCOMPARE(drill.answerLine()->text(), kept);
    QVERIFY(shown(drill.answerLine()));
}

void TestDrillWindow::otherGoToButtonsLeave()
{
    Drill drill(3);
    // A QPointer turns null when its object is destroyed; drill.window, a plain copy of the
    // address, would not show it.
    QPointer<DrillWindow> window = drill.window;
    click(drill.goToButton(5));
    // A deleteLater() takes effect when its event is delivered, and no event loop runs here, so
    // the pending deletion is delivered by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(dynamic_cast<Ex5Window *>(drill.app.shell.exerciseWindow()));
}

void TestDrillWindow::focusFollowsTheExercise_data()
{
    QTest::addColumn<int>("opened");
    // 0 means no change: the test then skips the go-to click.
    QTest::addColumn<int>("changedTo");
    QTest::addColumn<bool>("onVerb");
    QTest::newRow("2") << 2 << 0 << false;
    QTest::newRow("3") << 3 << 0 << true;
    QTest::newRow("2 changed to 3") << 2 << 3 << true;
    QTest::newRow("3 changed to 4") << 3 << 4 << false;
}

// Help and Char give the focus back to the answer field of the exercise on show.
void TestDrillWindow::focusFollowsTheExercise()
{
    QFETCH(int, opened);
    QFETCH(int, changedTo);
    QFETCH(bool, onVerb);
    Drill drill(opened);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    if (changedTo)
        drill.window->goToButton(changedTo)->click();
    click(drill.charButton());
    QCOMPARE(QApplication::focusWidget(), onVerb ? drill.verbField() : drill.answerLine());
    click(drill.helpButton());
    QCOMPARE(QApplication::focusWidget(), onVerb ? drill.verbField() : drill.answerLine());
}

// Both answer fields translate the punctuation keys; the transcript does not. The caret
// lands after the last character however the field gets the focus.
void TestDrillWindow::focusGoesStraightOn_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("pressed"); // Start, Plus or a go-to button's number
    QTest::newRow("Start") << 2 << "Start";
    QTest::newRow("Start in 3") << 3 << "Start";
    QTest::newRow("Plus") << 4 << "Plus";
    QTest::newRow("go to 3") << 2 << "3";
    QTest::newRow("go to 2") << 4 << "2";
}

// A button that closes as it is pressed hands the focus straight to where the step sends it,
// not first to the next control in the chain, which a screen reader would say.
void TestDrillWindow::focusGoesStraightOn()
{
    QFETCH(int, exercise);
    QFETCH(QString, pressed);
    Drill drill(exercise);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    // Plus and the go-to buttons are tried during a run. A run keeps Start closed, so the step
    // must open Start again before it can hand the focus there.
    const bool starts = pressed == QLatin1String("Start");
    if (!starts)
        QVERIFY(drill.startOn(0));
    QPushButton *button = starts                             ? drill.startButton()
                          : pressed == QLatin1String("Plus") ? drill.plusButton()
                                                             : drill.goToButton(pressed.toInt());
    // The focus is set before the watch begins, so path holds just the moves that the key press
    // causes. A stop at another control on the way would give path two entries instead of one.
    button->setFocus();
    QList<QWidget *> path;
    const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, this,
                                                  [&](QWidget *, QWidget *now) { path << now; });
    QTest::keyClick(button, Qt::Key_Space);
    // The lambda writes to the local path, which is destroyed before drill is. Without this, a
    // focus change while the window goes away would write to a dead list, also when the comparison
    // below fails and returns early.
    disconnect(watch);
    QWidget *goal = starts ? static_cast<QWidget *>(drill.answerField()) : drill.startButton();
    QCOMPARE(path, QList<QWidget *>{goal});
}

void TestDrillWindow::keysAndCaret()
{
    Drill drill(2);
    drill.window->show();
    QVERIFY(QTest::qWaitForWindowActive(drill.window));
    typeText(drill.answerLine(), QStringLiteral("0[]'\\"));
    QCOMPARE(drill.answerLine()->text(), QStringLiteral("öőúáű"));
    typeText(drill.transcript(), QStringLiteral("0'"));
    QCOMPARE(drill.transcript()->toPlainText(), QStringLiteral("0'"));

    drill.answerLine()->setText(QStringLiteral("Vonattal"));
    drill.answerLine()->setCursorPosition(2);
    drill.transcript()->setFocus();
    // Tab must leave the transcript, where QPlainTextEdit by default inserts a tab character. A
    // plain QLineEdit would then select its whole text, and the next key would replace it; here
    // the caret moves from 2 to 8, the length of "Vonattal", with nothing selected.
    QTest::keyClick(drill.transcript(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), drill.answerLine());
    QVERIFY(!drill.answerLine()->hasSelectedText());
    QCOMPARE(drill.answerLine()->cursorPosition(), 8);

    click(drill.goToButton(3));
    typeText(drill.verbField(), QStringLiteral("k;r"));
    QCOMPARE(drill.verbField()->text(), QStringLiteral("kér"));
    drill.verbField()->setCursorPosition(0);
    drill.gapBeforeField()->setFocus();
    QTest::keyClick(drill.gapBeforeField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), drill.verbField());
    QCOMPARE(drill.verbField()->cursorPosition(), 3);
}

void TestDrillWindow::transcriptFollowsItsLastLine()
{
    Drill drill(4);
    QPlainTextEdit *transcript = drill.transcript();
    // The caret is put at the very start, yet a typed character must bring it to the end of the
    // thirty lines.
    transcript->setPlainText(QStringLiteral("earlier\n").repeated(30));
    transcript->moveCursor(QTextCursor::Start);
    typeText(transcript, QStringLiteral("x"));
    QVERIFY(transcript->textCursor().atEnd());

    QVERIFY(drill.startOn(0));
    transcript->moveCursor(QTextCursor::Start);
    drill.answer(drill.rightAnswer(0));
    QVERIFY(transcript->textCursor().atEnd());
    QVERIFY(transcript->toPlainText().endsWith(drill.rightAnswer(0) + QLatin1Char('\n')));
    QCOMPARE(transcript->verticalScrollBar()->value(), transcript->verticalScrollBar()->maximum());
}

void TestDrillWindow::pasteIntoTranscript_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    // 1000 characters is the longest line that stays whole: 1001 become a line of 1000 and a line
    // of one. A line break in the pasted text starts the count again.
    const QString line(1000, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("😀");
    QTest::newRow("short lines stay") << "ab\ncd"
                                      << "ab\ncd";
    QTest::newRow("longest line stays") << line << line;
    QTest::newRow("one more breaks") << line + "b" << line + "\nb";
    QTest::newRow("each line counts apart") << "x\n" + line + "b"
                                            << "x\n" + line + "\nb";
    // The emoji takes two QChars, so 999 + 2 is one too many. Breaking at 1000 would split the
    // pair; the break comes before it and leaves a line of 999.
    QTest::newRow("pair kept whole") << line.left(999) + emoji << line.left(999) + "\n" + emoji;
    // A surrogate without its partner counts as one: 999 + 1 fills the line, and only the b moves
    // down.
    QTest::newRow("lone surrogate is one character")
        << line.left(999) + QChar(0xD800) + "b" << line.left(999) + QChar(0xD800) + "\nb";
}

// A paste keeps every character, in lines short enough to type after at once.
void TestDrillWindow::pasteIntoTranscript()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    Drill drill(2);
    drill.transcript()->setFocus();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(drill.transcript(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(drill.transcript()->toPlainText(), expected);
}

void TestDrillWindow::pasteWithoutText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("picture") << "image/png" << QString();
    QTest::newRow("html") << "text/html" << QString();
    QTest::newRow("markdown") << "text/markdown" << QString();
    // As in every line edit: a file arrives as its address.
    QTest::newRow("file list") << "text/uri-list"
                               << "file:///tmp/a";
}

// A clipboard with no plain text on it (a fresh session, a copied picture) leaves what the
// learner typed as it was, and the window alive.
void TestDrillWindow::pasteWithoutText()
{
    QFETCH(QString, format);
    QFETCH(QString, pasted);
    Drill drill(3);
    drill.transcript()->setFocus();
    typeText(drill.transcript(), QStringLiteral("abc"));
    // The clipboard takes ownership of the object passed to setMimeData(), so the test does not
    // delete it. With an empty format it carries no data at all.
    auto *offered = new QMimeData;
    if (!format.isEmpty())
        offered->setData(format, format == "text/uri-list" ? "file:///tmp/a\r\n" : "<b>x</b>");
    QApplication::clipboard()->setMimeData(offered);
    QTest::keyClick(drill.transcript(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(drill.transcript()->toPlainText(), "abc" + pasted);
}

// The window's own exercises are 2 to 4; these are the values next to that range, 0, and both ends
// of int.
void TestDrillWindow::badExerciseMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("5") << 5;
    QTest::newRow("INT_MAX") << std::numeric_limits<int>::max();
}

// The shell never opens the window so, but the window must still open, and its Start,
// Next and Solution stop quietly without a run.
void TestDrillWindow::badExerciseMode()
{
    QFETCH(int, mode);
    TestApp app;
    // app is declared first, so it outlives the window that is built on its parts.
    const auto window = std::make_unique<DrillWindow>(mode, app.state, app.toolkit, app.shell);
    // Modes 1 and 5 close the button of their own number. For 0 and the two extremes no button
    // matches, and all six stay open.
    for (int exercise = 1; exercise <= 6; ++exercise)
        QCOMPARE(window->goToButton(exercise)->isEnabled(), exercise != mode);
    for (QPushButton *button :
         {window->startButton(), window->nextButton(), window->solutionButton()})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(window->drillRun().itemCount(), 0);
    QVERIFY(window->transcript()->toPlainText().isEmpty());
    for (const QString &message : app.toolkit.messages())
        QVERIFY2(!message.startsWith(QStringLiteral("The correct solution")), qPrintable(message));
}

QTEST_MAIN(TestDrillWindow)
#include "tst_drillwindow.moc"
