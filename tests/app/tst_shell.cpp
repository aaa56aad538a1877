#include "app/aboutbox.h"
#include "app/backgroundwindow.h"
#include "app/menuwindow.h"
#include "exercises/drill/gui/drillwindow.h"
#include "gui/exercisewindow.h"
#include "support/testapp.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void startUp();
    void captionOnceAfterReturns();
    void exitFocusesTheExerciseLeft_data();
    void exitFocusesTheExerciseLeft();
    void menuButtons_data();
    void menuButtons();
    void aboutOutlivesTheMenu();
    void endClosesEverything();
};

void TestShell::startUp()
{
    TestApp app;
    auto &[state, toolkit, shell] = app;
    shell.start();
    QTRY_VERIFY(shell.background() && shell.background()->isVisible());
    QVERIFY(shell.background()->isMaximized());
    QCOMPARE(shell.background()->windowTitle(), QStringLiteral("   V I R B O  !"));
    MenuWindow *menu = shell.menu();
    QVERIFY(menu && menu->isVisible());
    QCOMPARE(state.msgTitle, QStringLiteral("  Virbo! 14. lecke"));
    QCOMPARE(menu->windowTitle(), state.msgTitle);
    QCOMPARE(menu->pos(), QPoint((1280 - menu->width()) / 2, (1024 - menu->height()) / 2));
    QCOMPARE(toolkit.events.size(), 1);
    QCOMPARE(toolkit.events[0].kind, Kind::Topmost);
    QVERIFY(toolkit.events[0].on);
    QCOMPARE(toolkit.events[0].window, QStringLiteral("alap"));
    QVERIFY(!shell.exerciseWindow());
}

void TestShell::captionOnceAfterReturns()
{
    TestApp app;
    auto &[state, toolkit, shell] = app;
    shell.start();
    for (int exercise : {2, 5, 6, 3}) {
        QTest::mouseClick(shell.menu()->exerciseButton(exercise), Qt::LeftButton);
        QVERIFY(!shell.menu());
        auto *window = dynamic_cast<ExerciseWindow *>(shell.exerciseWindow());
        QVERIFY(window);
        QTest::mouseClick(window->exitButton(), Qt::LeftButton);
        QVERIFY(shell.menu());
        QCOMPARE(shell.menu()->windowTitle(), QStringLiteral("  Virbo! 14. lecke"));
    }
    QCOMPARE(state.msgTitle, QStringLiteral("  Virbo! 14. lecke"));
}

void TestShell::exitFocusesTheExerciseLeft_data()
{
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("switchedTo"); // a go-to button of the drill window, 0 for none
    QTest::addColumn<int>("focused");
    QTest::newRow("2") << 2 << 0 << 2;
    QTest::newRow("3") << 3 << 0 << 3;
    QTest::newRow("4") << 4 << 0 << 4;
    QTest::newRow("5") << 5 << 0 << 5;
    QTest::newRow("6") << 6 << 0 << 6;
    QTest::newRow("2, switched to 4 in place") << 2 << 4 << 4;
}

void TestShell::exitFocusesTheExerciseLeft()
{
    QFETCH(int, opened);
    QFETCH(int, switchedTo);
    QFETCH(int, focused);
    TestApp app;
    Shell &shell = app.shell;
    shell.start();
    QTest::mouseClick(shell.menu()->exerciseButton(opened), Qt::LeftButton);
    auto *window = dynamic_cast<ExerciseWindow *>(shell.exerciseWindow());
    QVERIFY(window);
    if (switchedTo) {
        QTest::mouseClick(window->goToButton(switchedTo), Qt::LeftButton);
        QCOMPARE(shell.exerciseWindow(), window);
    }
    QTest::mouseClick(window->exitButton(), Qt::LeftButton);
    QVERIFY(shell.menu());
    QCOMPARE(shell.menu()->focusWidget(), shell.menu()->exerciseButton(focused));
}

void TestShell::menuButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("drill"); // the exercise the drill window opens with, 0 for none
    // clang-format off
    QTest::newRow("1") << 1 << "gyx1" << 0;
    QTest::newRow("2") << 2 << "gyx2" << 2;
    QTest::newRow("3") << 3 << "gyx2" << 3;
    QTest::newRow("4") << 4 << "gyx2" << 4;
    QTest::newRow("5") << 5 << "gyx5" << 0;
    QTest::newRow("6") << 6 << "gyx6" << 0;
    // clang-format on
}

void TestShell::menuButtons()
{
    QFETCH(int, button);
    QFETCH(QString, window);
    QFETCH(int, drill);
    TestApp app;
    Shell &shell = app.shell;
    shell.start();
    QPointer<MenuWindow> menu = shell.menu();
    QTest::mouseClick(menu->exerciseButton(button), Qt::LeftButton);
    const auto *opened = qobject_cast<DrillWindow *>(shell.exerciseWindow());
    QCOMPARE(opened ? opened->drillRun().exerciseMode() : 0, drill);
    QVERIFY(shell.exerciseWindow());
    QCOMPARE(shell.exerciseWindow()->objectName(), window);
    QVERIFY(shell.exerciseWindow()->isVisible());
    QVERIFY(!menu || !menu->isVisible());
    QVERIFY(!shell.menu());
}

void TestShell::aboutOutlivesTheMenu()
{
    TestApp app;
    auto &[state, toolkit, shell] = app;
    shell.start();
    shell.menu()->aboutAction()->trigger();
    QPointer<AboutBox> about = shell.about();
    QVERIFY(about && about->isVisible());
    shell.menu()->aboutAction()->trigger();
    QCOMPARE(shell.about(), about.data());

    QTest::mouseClick(shell.menu()->exerciseButton(1), Qt::LeftButton);
    QVERIFY(about && about->isVisible());
    QTest::mouseClick(about->okButton(), Qt::LeftButton);
    QVERIFY(!about || !about->isVisible());
    QVERIFY(shell.exerciseWindow()->isVisible());
}

void TestShell::endClosesEverything()
{
    TestApp app;
    auto &[state, toolkit, shell] = app;
    shell.start();
    QTRY_VERIFY(shell.background());
    shell.menu()->aboutAction()->trigger();
    QPointer<MenuWindow> menu = shell.menu();
    QPointer<AboutBox> about = shell.about();
    QTest::mouseClick(menu->endButton(), Qt::LeftButton);
    QVERIFY(shell.hasEnded());
    QVERIFY(!shell.background()->isVisible());
    QVERIFY(!menu || !menu->isVisible());
    QVERIFY(!about || !about->isVisible());
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
