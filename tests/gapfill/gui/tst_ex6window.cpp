#include "exercises/gapfill/gui/ex6window.h"
#include "gui/qttoolkit.h"
#include "support/driver.h"
#include "support/testapp.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <map>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;
using Icon = Toolkit::Icon;

namespace {
const QString wrongText = QStringLiteral("It is wrong. Try again.");
const QString endText = QStringLiteral("You have accomplished the exercise. Congratulations!");

Ex6GapTexts answers()
{
    Ex6GapTexts list;
    AnswerList(list);
    return list;
}

// The window as the menu opens it, active, with the controls the tests drive.
struct Window
{
    explicit Window(TestApp &testApp) : app(testApp), gyx6(testApp.open<Ex6Window>(6))
    {
        app.toolkit.clear();
        if (!gyx6)
            qFatal("the exercise-6 window did not open");
        gaps = gyx6->gaps();
        start = gyx6->startButton();
        next = gyx6->nextButton();
        catcher = gyx6->focusCatcher();
        solution = gyx6->solutionButton();
    }
    bool ready() const { return QTest::qWaitForWindowActive(gyx6); }
    static QWidget *focused() { return ::focused(); }

    // The learner's way of filling a gap: into the field, every old letter replaced.
    void type(int gap, const QString &text) const
    {
        gaps[gap]->setFocus();
        QTest::keyClick(gaps[gap], Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(gaps[gap], Qt::Key_Delete);
        QTest::keyClicks(gaps[gap], keysFor(text));
    }
    void answer(int gap) const
    {
        type(gap, answers()[gap]);
        QTest::keyClick(gaps[gap], Qt::Key_Return);
    }
    void answerAllBut(QList<int> open) const
    {
        for (int n = 0; n < ex6GapCount; ++n)
            if (!open.contains(n))
                answer(n);
    }

    TestApp &app;
    Ex6Window *gyx6;
    Ex6Window::Gaps gaps{};
    QPushButton *start = nullptr;
    QPushButton *next = nullptr;
    QPushButton *catcher = nullptr;
    QPushButton *solution = nullptr;
};

// How the learner leaves a gap, or what reaches the window while a gap holds an answer.
enum class Move { Enter, Tab, Backtab, Mouse, CharButton };
// What the learner types into a gap before leaving it.
enum class Typed { Nothing, Wrong, Right };
enum class Phase { BeforeStart, DuringTheRun, AfterTheEnd };
enum class Button { Solution, Help, Char, GoToOne };
// Where the focus is once a button has done its work.
enum class FocusAfter { Gap3, HelpButton, WindowGone };

// How well a text colour stands out from its background, 1 (not at all) to 21.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // The list form returns values; the two-argument form would return dangling references.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

// Disabled text is greyed, yet still readable.
void verifyGreyedText(const QLineEdit *field)
{
    const QPalette &palette = field->palette();
    const QColor greyed = palette.color(QPalette::Disabled, QPalette::Text);
    QVERIFY2(greyed != palette.color(QPalette::Active, QPalette::Text),
             qPrintable(field->objectName()));
    QVERIFY2(contrast(greyed, palette.color(QPalette::Disabled, QPalette::Base)) >= 3,
             qPrintable(field->objectName()));
}

void verifyWrongAnswer(const RecordingToolkit &toolkit, const QString &title)
{
    QCOMPARE(toolkit.events.size(), 2);
    QCOMPARE(toolkit.events[0].kind, Kind::Beep);
    QCOMPARE(toolkit.events[1].kind, Kind::Message);
    QCOMPARE(toolkit.events[1].icon, Icon::Stop);
    QCOMPARE(toolkit.events[1].title, title);
    QCOMPARE(toolkit.events[1].text, wrongText);
}

// Closes every real message box as soon as it is up, noting its text; `whileShown` runs first.
struct BoxCloser
{
    BoxCloser()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts.append(box->text());
            if (whileShown)
                whileShown();
            box->accept();
        });
        timer.start();
    }
    QTimer timer;
    QStringList texts;
    std::function<void()> whileShown;
};
} // namespace

Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(Typed)
Q_DECLARE_METATYPE(Phase)
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(FocusAfter)

class TestEx6Window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void opening();
    void textRowsReadOn();
    void textReadsAsProse_data();
    void textReadsAsProse();
    void tabOrder();
    void typedKeys_data();
    void typedKeys();
    void judgedOnEnter_data();
    void judgedOnEnter();
    void unchangedGapNotJudged_data();
    void unchangedGapNotJudged();
    void textFromBeforeStart();
    void leavingGapJudgesIt_data();
    void leavingGapJudgesIt();
    void buttonsJudgeTheGapFirst_data();
    void buttonsJudgeTheGapFirst();
    void judgedOnceWhileBoxTakesFocus_data();
    void judgedOnceWhileBoxTakesFocus();
    void lowestOpenGapAfterLast_data();
    void lowestOpenGapAfterLast();
    void answerShownOnlyDuringRun_data();
    void answerShownOnlyDuringRun();
    void wholeRunThenRestart_data();
    void wholeRunThenRestart();
    void realMessageBoxes();
};

void TestEx6Window::opening()
{
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const std::map<int, QString> startTexts{{4, QStringLiteral("sonka")},
                                            {6, QStringLiteral("kolbász")},
                                            {8, QStringLiteral("tea")},
                                            {13, QStringLiteral("rizs")}};
    for (int n = 0; n < ex6GapCount; ++n) {
        QLineEdit *gap = w.gaps[n];
        const auto given = startTexts.find(n);
        QCOMPARE(gap->text(), given == startTexts.end() ? QString() : given->second);
        QVERIFY(gap->isEnabled());
        QCOMPARE(gap->accessibleName(), QStringLiteral("Gap %1 of 21").arg(n + 1));
        QCOMPARE(gap->palette().color(QPalette::Base), QColor(0xD0, 0xC0, 0xC0));
        verifyGreyedText(gap);
    }
    for (const QLineEdit *piece : w.gyx6->pieces()) {
        QVERIFY2(!piece->isEnabled() && !piece->text().isEmpty(), qPrintable(piece->objectName()));
        verifyGreyedText(piece);
    }
    QCOMPARE(w.start->text(), QStringLiteral("&Start"));
    QVERIFY(w.start->isEnabled());
    QCOMPARE(Window::focused(), w.start);
    QCOMPARE(w.gyx6->windowTitle(), app.state.msgTitle + QStringLiteral(": 6."));

    // Next lies wholly under "&1", which the mouse reaches; the catcher lies beyond the edge.
    QPushButton *one = w.gyx6->goToButton(1);
    QVERIFY(one->geometry().contains(w.next->geometry()));
    QCOMPARE(one->parentWidget()->childAt(w.next->geometry().center()), one);
    QVERIFY(!w.catcher->parentWidget()->rect().intersects(w.catcher->geometry()));
    QVERIFY(w.catcher->isVisible());
    QVERIFY(app.toolkit.messages().isEmpty());
}

void TestEx6Window::textRowsReadOn()
{
    // The fields of a row touch each other, so the text reads on without holes or overlaps,
    // and every right answer fits its gap.
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const Ex6GapTexts expected = answers();
    for (int n = 0; n < ex6GapCount; ++n)
        w.gaps[n]->setText(expected[n]);
    std::map<int, std::map<int, QLineEdit *>> rows;
    for (auto *field : w.gyx6->findChildren<QLineEdit *>())
        rows[field->y()][field->x()] = field;
    int fields = 0;
    for (const auto &[top, row] : rows) {
        const QLineEdit *before = nullptr;
        for (const auto &[left, field] : row) {
            ++fields;
            QCOMPARE(field->height(), 28);
            const QFontMetrics metrics(field->font());
            QVERIFY2(metrics.horizontalAdvance(field->text()) + 6 <= field->width(),
                     qPrintable(field->objectName()));
            if (before)
                QVERIFY2(left == before->geometry().right(), qPrintable(field->objectName()));
            before = field;
        }
    }
    QCOMPARE(fields, ex6PieceCount + ex6GapCount);
    QCOMPARE(int(rows.size()), 9);
}

namespace {
// The text as a learner reads it once every gap holds its answer.
const QStringList ex6Sentences{
    QStringLiteral("A magyarok szeretnek jól enni és inni."),
    QStringLiteral("Általában egy nap háromszor esznek: reggel reggeliznek, délben ebédelnek, "
                   "és este vacsoráznak."),
    QStringLiteral("A reggeli kenyér, zsemle vagy kifli vajjal, sonkával, sajttal, kolbásszal."),
    QStringLiteral("A felnőttek tejeskávét vagy teát, a gyerekek tejet vagy kakaót isznak."),
    QStringLiteral("Ebédre általában levest esznek, húst krumplival, rizzsel vagy főzelékkel, és "
                   "utána egy kis süteményt vagy gyümölcsöt."),
    QStringLiteral("Ebéd után kávét isznak."),
    QStringLiteral("Este majdnem mindenki otthon vacsorázik, kevés ember jár étterembe."),
    QStringLiteral("Sok család este is meleget eszik, más családoknál hideg vacsora van."),
};

// Reads the fields row by row as prose: an ending joins the stem before it, a hyphen at a
// row's end joins the word's two halves, and punctuation follows the word it ends.
QString proseOf(const Window &w)
{
    Ex6GapTexts startTexts;
    StartTextList(startTexts);
    std::map<int, std::map<int, const QLineEdit *>> rows;
    for (const auto *field : w.gyx6->findChildren<QLineEdit *>())
        rows[field->y()][field->x()] = field;
    QString prose;
    for (const auto &[top, row] : rows) {
        for (const auto &[left, field] : row) {
            const QString text = field->text();
            const auto gap = std::find(w.gaps.begin(), w.gaps.end(), field);
            const bool ending = gap != w.gaps.end() && startTexts[gap - w.gaps.begin()].isEmpty();
            if (prose.endsWith(QLatin1Char('-')))
                prose.chop(1);
            else if (!prose.isEmpty() && !ending && !text.startsWith(QLatin1Char(',')) &&
                     !text.startsWith(QLatin1Char('.')))
                prose += QLatin1Char(' ');
            prose += text;
        }
    }
    return prose;
}
} // namespace

void TestEx6Window::textReadsAsProse_data()
{
    QTest::addColumn<int>("sentence");
    for (int n = 0; n < ex6Sentences.size(); ++n)
        QTest::addRow("sentence %d", n + 1) << n;
}

void TestEx6Window::textReadsAsProse()
{
    // No word doubled or lost where one field hands the text on to the next.
    QFETCH(int, sentence);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const Ex6GapTexts expected = answers();
    for (int n = 0; n < ex6GapCount; ++n)
        w.gaps[n]->setText(expected[n]);
    const QStringList read = proseOf(w).split(QStringLiteral(". "));
    QCOMPARE(read.size(), ex6Sentences.size());
    const QString full = read[sentence] + (sentence + 1 < read.size() ? "." : "");
    QCOMPARE(full, ex6Sentences[sentence]);
}

void TestEx6Window::tabOrder()
{
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const Ex6Window &window = *w.gyx6;
    QList<QWidget *> expected{w.start};
    for (QLineEdit *gap : w.gaps)
        expected.append(gap);
    expected += {w.catcher,
                 window.exitButton(),
                 window.helpButton(),
                 window.goToButton(2),
                 window.goToButton(3),
                 window.goToButton(4),
                 window.goToButton(1),
                 window.goToButton(5),
                 window.goToButton(6),
                 window.charButton(),
                 w.next,
                 w.solution};
    QList<QWidget *> chain;
    QWidget *widget = w.start;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != w.start);
    // Compared by name, so that a failure says which control is out of place.
    const auto names = [](const QList<QWidget *> &widgets) {
        QStringList list;
        for (const QWidget *control : widgets)
            list.append(control->objectName());
        return list;
    };
    QCOMPARE(names(chain), names(expected));
}

void TestEx6Window::typedKeys_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before Start") << false << "'0;"
                                  << "'0;";
    QTest::newRow("during the run") << true << "'0;\"a" << QStringLiteral("áöéÁa");
}

void TestEx6Window::typedKeys()
{
    QFETCH(bool, running);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    if (running)
        QTest::mouseClick(w.start, Qt::LeftButton);
    QTest::keyClicks(w.gaps[3], typed);
    QCOMPARE(w.gaps[3]->text(), expected);
}

void TestEx6Window::judgedOnEnter_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("keys"); // typed at the end of the gap's text
    QTest::addColumn<bool>("replace"); // the old text selected first
    QTest::addColumn<bool>("right");
    // Every answer form is judged in tst_ex6run; here the window shows each kind of verdict.
    QTest::newRow("ending") << 0 << "ok" << true << true;
    QTest::newRow("capital") << 0 << "Ok" << true << false;
    QTest::newRow("accent typed by its key") << 16 << "0t" << true << true;
    QTest::newRow("given noun, changed and back") << 4 << "x\b" << false << false;
    QTest::newRow("last gap") << 20 << "ik" << true << true;
}

void TestEx6Window::judgedOnEnter()
{
    QFETCH(int, gap);
    QFETCH(QString, keys);
    QFETCH(bool, replace);
    QFETCH(bool, right);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    QTest::mouseClick(w.start, Qt::LeftButton);
    QLineEdit *field = w.gaps[gap];
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(Window::focused(), field);
    if (replace)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, keys);
    const QString typed = field->text();
    QTest::keyClick(field, Qt::Key_Return);

    QCOMPARE(field->text(), typed);
    if (right) {
        QVERIFY(app.toolkit.events.isEmpty());
        QVERIFY(!field->isEnabled());
        // The focus has moved on to the next open gap; after the last, to the lowest open one.
        QCOMPARE(Window::focused(), w.gaps[gap == 20 ? 0 : gap + 1]);
        return;
    }
    verifyWrongAnswer(app.toolkit, app.state.msgTitle);
    QVERIFY(field->isEnabled());
    QCOMPARE(Window::focused(), field);
    // The same wrong text again, unchanged: nothing.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(app.toolkit.events.size(), 2);
}

void TestEx6Window::unchangedGapNotJudged_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("key"); // how the learner leaves it
    QTest::newRow("empty gap, Enter") << 0 << int(Qt::Key_Return);
    QTest::newRow("empty gap, Tab") << 2 << int(Qt::Key_Tab);
    QTest::newRow("start text, Enter") << 4 << int(Qt::Key_Return);
    QTest::newRow("start text, Tab") << 13 << int(Qt::Key_Tab);
}

void TestEx6Window::unchangedGapNotJudged()
{
    QFETCH(int, gap);
    QFETCH(int, key);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    QTest::mouseClick(w.start, Qt::LeftButton);
    // Only visiting other gaps on the way changes nothing either.
    for (int n = 0; n < gap; ++n)
        QTest::keyClick(Window::focused(), Qt::Key_Tab);
    QCOMPARE(Window::focused(), w.gaps[gap]);
    QTest::keyClick(w.gaps[gap], Qt::Key(key));
    QVERIFY(app.toolkit.events.isEmpty());
    QVERIFY(w.gaps[gap]->isEnabled());
}

void TestEx6Window::textFromBeforeStart()
{
    // A right answer typed before Start is judged only once the run has changed it.
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    QTest::keyClicks(w.gaps[0], QStringLiteral("ok"));
    QTest::keyClick(w.gaps[0], Qt::Key_Return);
    QTest::mouseClick(w.start, Qt::LeftButton);
    QCOMPARE(Window::focused(), w.gaps[0]);
    QCOMPARE(w.gaps[0]->text(), QStringLiteral("ok"));
    QTest::keyClick(w.gaps[0], Qt::Key_Return);
    QVERIFY(app.toolkit.events.isEmpty());
    QVERIFY(w.gaps[0]->isEnabled());

    QTest::keyClick(w.gaps[0], Qt::Key_Backspace);
    QTest::keyClick(w.gaps[0], Qt::Key_K);
    QTest::keyClick(w.gaps[0], Qt::Key_Return);
    QVERIFY(app.toolkit.events.isEmpty());
    QVERIFY(!w.gaps[0]->isEnabled());
}

void TestEx6Window::leavingGapJudgesIt_data()
{
    QTest::addColumn<Move>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("target");
    // clang-format off
    QTest::newRow("Tab, wrong") << Move::Tab << "nak" << 3;
    QTest::newRow("Tab, right") << Move::Tab << "nek" << 3;
    QTest::newRow("Shift+Tab, wrong") << Move::Backtab << "x" << 1;
    QTest::newRow("mouse, wrong") << Move::Mouse << "x" << 9;
    QTest::newRow("mouse, right") << Move::Mouse << "nek" << 9;
    // clang-format on
}

void TestEx6Window::leavingGapJudgesIt()
{
    QFETCH(Move, how);
    QFETCH(QString, text);
    QFETCH(int, target);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const bool right = text == answers()[2];
    QTest::mouseClick(w.start, Qt::LeftButton);
    w.type(2, text);
    if (how == Move::Mouse)
        QTest::mouseClick(w.gaps[target], Qt::LeftButton);
    else
        QTest::keyClick(w.gaps[2], how == Move::Tab ? Qt::Key_Tab : Qt::Key_Backtab);

    QCOMPARE(Window::focused(), w.gaps[target]);
    QCOMPARE(w.gaps[2]->text(), text);
    QCOMPARE(w.gaps[2]->isEnabled(), !right);
    if (right)
        QVERIFY(app.toolkit.events.isEmpty());
    else
        verifyWrongAnswer(app.toolkit, app.state.msgTitle);

    // The gap now reached is the current one: Enter there judges it, not the one left.
    app.toolkit.clear();
    w.type(target, answers()[target]);
    QTest::keyClick(w.gaps[target], Qt::Key_Return);
    QVERIFY(app.toolkit.events.isEmpty());
    QVERIFY(!w.gaps[target]->isEnabled());
}

void TestEx6Window::buttonsJudgeTheGapFirst_data()
{
    const QString help =
        QStringLiteral("Click the \"Start\" button and put your solution in the first (in "
                       "any) text field. Then press the \"Enter\" key. Go on.\r\n\r\n") +
        ExerciseWindow::helpSecondParagraph;
    QTest::addColumn<Button>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<FocusAfter>("focus");
    QTest::addColumn<QString>("window"); // the exercise window open at the end
    const QString solution = QStringLiteral("The correct solution is: nak");
    // clang-format off
    QTest::newRow("Solution") << Button::Solution << "x" << QStringList{wrongText, solution} << FocusAfter::Gap3 << "gyx6";
    QTest::newRow("Help") << Button::Help << "x" << QStringList{wrongText, help} << FocusAfter::Gap3 << "gyx6";
    QTest::newRow("Char") << Button::Char << "x" << QStringList{wrongText} << FocusAfter::Gap3 << "gyx6";
    QTest::newRow("go to 1") << Button::GoToOne << "x" << QStringList{wrongText} << FocusAfter::WindowGone << "gyx1";
    // A right answer locks the gap first, so the focus stays on the button.
    QTest::newRow("Help after a right answer") << Button::Help << "nak" << QStringList{help} << FocusAfter::HelpButton << "gyx6";
    QTest::newRow("Solution, gap unchanged") << Button::Solution << "" << QStringList{solution} << FocusAfter::Gap3 << "gyx6";
    // clang-format on
}

void TestEx6Window::buttonsJudgeTheGapFirst()
{
    QFETCH(Button, button);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(FocusAfter, focus);
    QFETCH(QString, window);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    QTest::mouseClick(w.start, Qt::LeftButton);
    QTest::mouseClick(w.gaps[3], Qt::LeftButton);
    if (!text.isEmpty())
        w.type(3, text);
    QLabel *chart = w.gyx6->keyChart();
    QPushButton *const clicked[] = {w.solution, w.gyx6->helpButton(), w.gyx6->charButton(),
                                    w.gyx6->goToButton(1)};
    click(clicked[int(button)]);

    QCOMPARE(app.toolkit.messages(), messages);
    QCOMPARE(app.toolkit.beeps(), int(messages.contains(wrongText)));
    QCOMPARE(app.shell.exerciseWindow()->objectName(), window);
    if (window != QLatin1String("gyx6"))
        return;
    QCOMPARE(Window::focused(),
             focus == FocusAfter::Gap3 ? w.gaps[3] : static_cast<QWidget *>(w.gyx6->helpButton()));
    QCOMPARE(chart->isVisible(), button == Button::Char);
    QCOMPARE(w.gaps[3]->text(), text.isEmpty() ? QString() : text);
}

void TestEx6Window::judgedOnceWhileBoxTakesFocus_data()
{
    QTest::addColumn<Move>("how");
    QTest::newRow("Enter") << Move::Enter;
    QTest::newRow("Tab") << Move::Tab;
    QTest::newRow("click on Char") << Move::CharButton;
}

void TestEx6Window::judgedOnceWhileBoxTakesFocus()
{
    QFETCH(Move, how);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    QTest::mouseClick(w.start, Qt::LeftButton);
    w.type(0, QStringLiteral("x"));
    // The box takes the focus, here to another control of the window, and gives it back.
    app.toolkit.whileMessageShown = [&] {
        QWidget *had = Window::focused();
        w.gyx6->exitButton()->setFocus();
        if (had)
            had->setFocus();
    };
    if (how == Move::Enter)
        QTest::keyClick(w.gaps[0], Qt::Key_Return);
    else if (how == Move::Tab)
        QTest::keyClick(w.gaps[0], Qt::Key_Tab);
    else
        QTest::mouseClick(w.gyx6->charButton(), Qt::LeftButton);
    verifyWrongAnswer(app.toolkit, app.state.msgTitle);
    QCOMPARE(w.gyx6->keyChart()->isVisible(), how == Move::CharButton);
    QCOMPARE(Window::focused(), w.gaps[how == Move::Tab ? 1 : 0]);
}

void TestEx6Window::lowestOpenGapAfterLast_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QList<int>>("answered"); // before the learner reaches gap 20
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<Move>("leave");
    QTest::addColumn<int>("lands");
    // clang-format off
    QTest::newRow("before Start, Tab") << false << QList<int>{} << Typed::Nothing << Move::Tab << 0;
    QTest::newRow("Tab, unchanged") << true << QList<int>{0, 1, 3} << Typed::Nothing << Move::Tab << 2;
    QTest::newRow("Tab, wrong") << true << QList<int>{0, 1} << Typed::Wrong << Move::Tab << 2;
    QTest::newRow("Tab, right") << true << QList<int>{0} << Typed::Right << Move::Tab << 1;
    QTest::newRow("Enter, right") << true << QList<int>{0, 1, 2, 3, 4} << Typed::Right << Move::Enter << 5;
    // clang-format on
}

void TestEx6Window::lowestOpenGapAfterLast()
{
    QFETCH(bool, running);
    QFETCH(QList<int>, answered);
    QFETCH(Typed, typed);
    QFETCH(Move, leave);
    QFETCH(int, lands);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    if (running)
        QTest::mouseClick(w.start, Qt::LeftButton);
    for (int n : answered)
        w.answer(n);
    app.toolkit.clear();
    QTest::mouseClick(w.gaps[20], Qt::LeftButton);
    if (typed == Typed::Wrong)
        w.type(20, QStringLiteral("x"));
    if (typed == Typed::Right)
        w.type(20, answers()[20]);
    QTest::keyClick(w.gaps[20], leave == Move::Enter ? Qt::Key_Return : Qt::Key_Tab);
    QCOMPARE(Window::focused(), w.gaps[lands]);
    QCOMPARE(w.gaps[20]->isEnabled(), typed != Typed::Right);
    QCOMPARE(app.toolkit.messages(),
             typed == Typed::Wrong ? QStringList{wrongText} : QStringList{});
}

void TestEx6Window::answerShownOnlyDuringRun_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("f1"); // else Solution
    for (const auto &[phase, name] : {std::pair{Phase::BeforeStart, "before Start"},
                                      {Phase::DuringTheRun, "during the run"},
                                      {Phase::AfterTheEnd, "after the end"}}) {
        QTest::addRow("%s, F1", name) << phase << true;
        QTest::addRow("%s, Solution", name) << phase << false;
    }
}

void TestEx6Window::answerShownOnlyDuringRun()
{
    QFETCH(Phase, phase);
    QFETCH(bool, f1);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const bool during = phase == Phase::DuringTheRun;
    if (phase != Phase::BeforeStart)
        QTest::mouseClick(w.start, Qt::LeftButton);
    if (phase == Phase::AfterTheEnd)
        w.answerAllBut({});
    else
        QTest::mouseClick(w.gaps[6], Qt::LeftButton);
    app.toolkit.clear();
    if (f1)
        QTest::keyClick(w.gaps[6], Qt::Key_F1);
    else
        QTest::mouseClick(w.solution, Qt::LeftButton);
    if (!during) {
        QVERIFY(app.toolkit.events.isEmpty());
        return;
    }
    QCOMPARE(app.toolkit.events.size(), 1);
    const auto &shown = app.toolkit.events[0];
    QCOMPARE(shown.text, f1 ? QStringLiteral("The correct form is:  kolbásszal")
                            : QStringLiteral("The correct solution is: kolbásszal"));
    QCOMPARE(shown.icon, f1 ? Icon::Information : Icon::Exclamation);
    QCOMPARE(shown.title, app.state.msgTitle);
    QCOMPARE(w.gaps[6]->text(), QStringLiteral("kolbász"));
    QCOMPARE(Window::focused(), w.gaps[6]);
    QTest::keyClick(w.gaps[6], Qt::Key_Return);
    QCOMPARE(app.toolkit.events.size(), 1);
}

void TestEx6Window::wholeRunThenRestart_data()
{
    QTest::addColumn<int>("leave");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void TestEx6Window::wholeRunThenRestart()
{
    QFETCH(int, leave);
    TestApp app;
    Window w(app);
    QVERIFY(w.ready());
    const Ex6GapTexts expected = answers();
    // The last gap is locked before the end message, and Start opens only after it.
    QStringList whileShown;
    app.toolkit.whileMessageShown = [&] {
        whileShown << QStringLiteral("Start %1, gap 20 %2")
                          .arg(w.start->isEnabled() ? "open" : "shut",
                               w.gaps[20]->isEnabled() ? "open" : "locked");
    };
    for (int run = 0; run < 2; ++run) {
        QTest::keyClick(w.start, Qt::Key_Space);
        QVERIFY(!w.start->isEnabled());
        // Every gap reached in turn, only by the keys.
        for (int n = 0; n < ex6GapCount; ++n) {
            auto *gap = qobject_cast<QLineEdit *>(Window::focused());
            QCOMPARE(gap, w.gaps[n]);
            QTest::keyClick(gap, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(gap, keysFor(expected[n]));
            QTest::keyClick(gap, Qt::Key(leave));
            QVERIFY2(!gap->isEnabled(), qPrintable(gap->objectName()));
        }
        QCOMPARE(app.toolkit.messages(), QStringList{endText});
        QCOMPARE(whileShown, QStringList{QStringLiteral("Start shut, gap 20 locked")});
        whileShown.clear();
        QCOMPARE(app.toolkit.events.last().icon, Icon::Information);
        QCOMPARE(app.toolkit.beeps(), 0);
        for (int n = 0; n < ex6GapCount; ++n)
            QCOMPARE(w.gaps[n]->text(), expected[n]);
        QVERIFY(w.start->isEnabled());
        QCOMPARE(w.start->text(), QStringLiteral("&Restart"));
        QCOMPARE(Window::focused(), w.start);
        app.toolkit.clear();
    }
    // Restart brings back the opening texts, and the run needs every gap again.
    QTest::mouseClick(w.start, Qt::LeftButton);
    for (int n = 0; n < ex6GapCount; ++n) {
        QVERIFY(w.gaps[n]->isEnabled());
        const bool given = n == 4 || n == 6 || n == 8 || n == 13;
        QCOMPARE(w.gaps[n]->text().isEmpty(), !given);
    }
    QCOMPARE(w.gaps[4]->text(), QStringLiteral("sonka"));
    QCOMPARE(Window::focused(), w.gaps[0]);
    QTest::keyClick(w.gaps[0], Qt::Key_Return);
    QVERIFY(app.toolkit.events.isEmpty());
}

void TestEx6Window::realMessageBoxes()
{
    // Real modal boxes: one takes the focus from the gap, and one is up while the learner's
    // click on a button is still going on.
    AppState state;
    QtToolkit toolkit;
    Shell shell{state, toolkit};
    shell.goToExercise(6, nullptr);
    auto *gyx6 = qobject_cast<Ex6Window *>(shell.exerciseWindow());
    QVERIFY(gyx6);
    QVERIFY(QTest::qWaitForWindowActive(gyx6));
    QLineEdit *gap = gyx6->gaps()[0];
    QTest::mouseClick(gyx6->startButton(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), gap);
    BoxCloser boxes;

    QTest::keyClicks(gap, QStringLiteral("x"));
    QTest::keyClick(gap, Qt::Key_Return);
    QCOMPARE(boxes.texts, QStringList{wrongText});
    gyx6->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gyx6));
    QCOMPARE(QApplication::focusWidget(), gap);

    // The mouse button comes up while the box is still shown, as a learner's click does; the
    // window, blocked by the box, never sees that release.
    QTest::keyClicks(gap, QStringLiteral("y"));
    QWindow *window = gyx6->windowHandle();
    QPushButton *charButton = gyx6->charButton();
    const QPoint at = charButton->mapTo(gyx6, charButton->rect().center());
    bool released = false;
    const auto release = [&] {
        if (!std::exchange(released, true))
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    };
    boxes.whileShown = release;
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    release();
    QCOMPARE(boxes.texts, (QStringList{wrongText, wrongText}));
    QVERIFY(gyx6->keyChart()->isVisible());
    gyx6->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gyx6));
    QCOMPARE(QApplication::focusWidget(), gap);
}

QTEST_MAIN(TestEx6Window)
#include "tst_ex6window.moc"
