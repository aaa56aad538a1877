#include "app/menuwindow.h"
#include "core/keymap.h"
#include "exercises/drill/gui/drillwindow.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "gui/controls.h"
#include "gui/exercisewindow.h"
#include "support/testapp.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;

namespace {
// A bare window on the frame, with a field, a multi-line field and a default button.
class ProbeWindow : public ExerciseWindow
{
public:
    ProbeWindow(AppState &appState, Toolkit &tools, Navigator &nav)
        : ExerciseWindow(appState, tools, nav, layout())
    {
        field =
            makeLineEdit(area(), "Text1", QStringLiteral("Answer"), QRect(10, 40, 100, 20), font());
        lines = makeTextArea(area(), "Text4", QStringLiteral("Transcript"), QRect(10, 70, 100, 60),
                             font());
        next =
            makeButton(area(), "Command2", QStringLiteral("&Next"), QRect(10, 140, 60, 30), font());
        connect(next, &QPushButton::clicked, this, [this] { ++presses; });
        setDefaultButton(next);
        finishLoad(QStringLiteral(": 9."));
    }
    QWidget *answerField() override { return field; }

    static const FrameLayout &layout()
    {
        static const FrameLayout frame{"probe",
                                       9210,
                                       5880,
                                       QColor(Qt::white),
                                       layoutFont(QStringLiteral("MS Sans Serif"), 8.25),
                                       QStringLiteral(": 9."),
                                       QStringLiteral("First."),
                                       false,
                                       false,
                                       3,
                                       {"Command4", 1200, 1095},
                                       {"Command3", 3360, 1095},
                                       4440,
                                       2055,
                                       layoutFont(QStringLiteral("Arial"), 12),
                                       QColor(),
                                       {"B1", "B2", "B3", "B4", "B5", "B6"},
                                       "Command11",
                                       QRect(120, 4920, 735, 495),
                                       {"Label6", 2, QColor(Qt::white), QColor(Qt::black),
                                        layoutFont(QStringLiteral("MS Sans Serif"), 12),
                                        QRect(120, 5400, 8895, 375), true}};
        return frame;
    }

    QLineEdit *field;
    QPlainTextEdit *lines;
    QPushButton *next;
    int presses = 0;
};

QList<bool> topmostCalls(const RecordingToolkit &toolkit, const QString &window)
{
    QList<bool> calls;
    for (const auto &event : toolkit.events)
        if (event.kind == Kind::Topmost && event.window == window)
            calls.append(event.on);
    return calls;
}
} // namespace

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void helpAndCharReturnFocus();
    void enterPressesTheDefaultButton();
    void chartLettersAreClickable();
    void captionsAndOwnButton_data();
    void captionsAndOwnButton();
    void onTopToggles_data();
    void onTopToggles();
    void exitEndsOrReturns_data();
    void exitEndsOrReturns();
    void goToFourFromFive();
    void windowHoldsItsControls_data();
    void windowHoldsItsControls();
};

void TestFrame::helpAndCharReturnFocus()
{
    TestApp app;
    ProbeWindow window(app.state, app.toolkit, app.shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.helpButton()->setFocus();
    QTest::mouseClick(window.helpButton(), Qt::LeftButton);
    QCOMPARE(app.toolkit.messages(),
             QStringList{QStringLiteral("First.\r\n\r\n") + ExerciseWindow::helpSecondParagraph});
    QCOMPARE(app.toolkit.events.last().icon, Toolkit::Icon::Information);
    QCOMPARE(app.toolkit.events.last().title, app.state.msgTitle);
    QCOMPARE(QApplication::focusWidget(), window.field);

    QVERIFY(window.keyChart()->isHidden());
    QTest::mouseClick(window.charButton(), Qt::LeftButton);
    QVERIFY(!window.keyChart()->isHidden());
    QCOMPARE(QApplication::focusWidget(), window.field);
    QTest::mouseClick(window.charButton(), Qt::LeftButton);
    QVERIFY(window.keyChart()->isHidden());
    QCOMPARE(QApplication::focusWidget(), window.field);
    QCOMPARE(window.keyChart()->text(), keyChartText(2));
}

void TestFrame::enterPressesTheDefaultButton()
{
    TestApp app;
    ProbeWindow window(app.state, app.toolkit, app.shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.field->setFocus();
    QTest::keyClick(window.field, Qt::Key_Return);
    window.lines->setFocus();
    QTest::keyClick(window.lines, Qt::Key_Enter);
    QCOMPARE(window.presses, 2);
    QVERIFY(!window.lines->toPlainText().contains(QLatin1Char('\n')));

    window.next->setEnabled(false);
    QTest::keyClick(window.field, Qt::Key_Return);
    QCOMPARE(window.presses, 2);
}

void TestFrame::chartLettersAreClickable()
{
    TestApp app;
    ProbeWindow window(app.state, app.toolkit, app.shell);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.charButton(), Qt::LeftButton);
    window.helpButton()->setFocus();

    // A sweep along the chart types each letter in turn, in the chart's order.
    KeyChart *chart = window.keyChart();
    QString letters;
    for (int x = 0; x < chart->width(); x += 3) {
        const int before = int(window.field->text().size());
        QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(x, chart->height() / 2));
        const QString typed = window.field->text().mid(before);
        QVERIFY(typed.size() <= 1);
        if (!typed.isEmpty() && !letters.endsWith(typed))
            letters += typed;
    }
    QCOMPARE(letters, QStringLiteral("áéíóöőúüű"));
    QCOMPARE(QApplication::focusWidget(), window.field);

    // Where typing is refused, so is the chart.
    window.field->setReadOnly(true);
    const QString kept = window.field->text();
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() / 2, chart->height() / 2));
    QCOMPARE(window.field->text(), kept);
}

void TestFrame::captionsAndOwnButton_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("1") << 1 << ": 1.";
    QTest::newRow("2") << 2 << ": 2";
    QTest::newRow("3") << 3 << ": 3";
    QTest::newRow("4") << 4 << ": 4";
    QTest::newRow("5") << 5 << ": 5.";
    QTest::newRow("6") << 6 << ": 6.";
}

void TestFrame::captionsAndOwnButton()
{
    QFETCH(int, exercise);
    QFETCH(QString, suffix);
    TestApp app;
    auto *window = app.open<ExerciseWindow>(exercise);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("  Virbo! 14. lecke") + suffix);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(window->goToButton(n)->isEnabled(), n != exercise);
}

void TestFrame::onTopToggles_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QList<bool>>("calls");
    QTest::addColumn<bool>("tickedAtOpening");
    QTest::newRow("gyx1 opens normal") << 1 << QList<bool>{true, false} << false;
    QTest::newRow("gyx2 opens topmost") << 2 << QList<bool>{true, false, true} << true;
    QTest::newRow("gyx5 opens topmost") << 5 << QList<bool>{true, false, true} << true;
    QTest::newRow("gyx6 opens topmost") << 6 << QList<bool>{true, false, true} << true;
}

void TestFrame::onTopToggles()
{
    QFETCH(int, exercise);
    QFETCH(QList<bool>, calls);
    QFETCH(bool, tickedAtOpening);
    TestApp app;
    auto *window = app.open<ExerciseWindow>(exercise);
    QCOMPARE(window->onTopAction()->isChecked(), tickedAtOpening);
    window->onTopAction()->trigger();
    window->onTopAction()->trigger();
    QCOMPARE(topmostCalls(app.toolkit, window->objectName()), calls);
    QCOMPARE(window->onTopAction()->isChecked(), tickedAtOpening);
}

void TestFrame::exitEndsOrReturns_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("ends");
    QTest::newRow("gyx1 ends the program") << 1 << true;
    QTest::newRow("gyx2 returns") << 3 << false;
    QTest::newRow("gyx5 returns") << 5 << false;
    QTest::newRow("gyx6 returns") << 6 << false;
}

void TestFrame::exitEndsOrReturns()
{
    QFETCH(int, exercise);
    QFETCH(bool, ends);
    TestApp app;
    QPointer<ExerciseWindow> window = app.open<ExerciseWindow>(exercise);
    QTest::mouseClick(window->exitButton(), Qt::LeftButton);
    QCOMPARE(app.shell.hasEnded(), ends);
    QCOMPARE(app.shell.menu() != nullptr, !ends);
    QVERIFY(!app.shell.exerciseWindow());
    QVERIFY(!window || !window->isVisible());
    if (!ends)
        QCOMPARE(app.shell.menu()->windowTitle(), QStringLiteral("  Virbo! 14. lecke"));
}

void TestFrame::goToFourFromFive()
{
    TestApp app;
    QPointer<Ex5Window> five = app.open<Ex5Window>(5);
    QTest::mouseClick(five->goToButton(4), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!five);
    auto *drill = dynamic_cast<DrillWindow *>(app.shell.exerciseWindow());
    QVERIFY(drill);
    QCOMPARE(drill->drillRun().exerciseMode(), 4);
    QVERIFY(drill->windowTitle().endsWith(QStringLiteral(": 4")));
    QVERIFY(!drill->goToButton(4)->isEnabled());
    QVERIFY(drill->goToButton(2)->isEnabled());
}

void TestFrame::windowHoldsItsControls_data()
{
    QTest::addColumn<int>("exercise");
    for (int n : {1, 2, 3, 4, 5, 6})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestFrame::windowHoldsItsControls()
{
    QFETCH(int, exercise);
    TestApp app;
    auto *window = app.open<ExerciseWindow>(exercise);
    const QRect client = window->centralWidget()->rect();
    for (QWidget *control :
         window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == window->offstageControl())
            continue;
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    }
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
