#include "app/aboutbox.h"
#include "app/backgroundwindow.h"
#include "app/menuwindow.h"
#include "exercises/drill/gui/drillwindow.h"
#include "gui/exercisewindow.h"
#include "support/testapp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace virbo;

// What a real window system can deliver around a closing window: a click queued for it, a
// deletion inside a modal box's event loop, Enter on a focused button, the last close.
class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void closingWindowTakesNoInput_data();
    void closingWindowTakesNoInput();
    void windowOutlivesItsBox();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void lastCloseEndsTheProgram();
};

namespace {
constexpr int exitButton = 0;

void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As the window system hands them over: straight to the control, whatever its window's state.
void deliverClickAndKey(QWidget *control)
{
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(control, &event);
    }
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(control, &event);
    }
}

QPushButton *closer(ExerciseWindow *window, int button)
{
    return button == exitButton ? window->exitButton() : window->goToButton(button);
}
} // namespace

void TestClosing::closingWindowTakesNoInput_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("button"); // a go-to button, or Exit

    for (int exercise : {1, 2, 5, 6}) {
        for (int target = 1; target <= 6; ++target)
            if (target != exercise && !(exercise == 2 && (target == 3 || target == 4)))
                QTest::addRow("%d to %d", exercise, target) << exercise << target;
        if (exercise != 1)
            QTest::addRow("%d exit", exercise) << exercise << exitButton;
    }
}

void TestClosing::closingWindowTakesNoInput()
{
    QFETCH(int, exercise);
    QFETCH(int, button);
    TestApp app;
    QPointer<ExerciseWindow> window = app.open<ExerciseWindow>(exercise);
    QVERIFY(window);
    QTest::mouseClick(closer(window, button), Qt::LeftButton);
    QVERIFY(window && !window->isVisible());
    QWidget *const target = app.shell.exerciseWindow();
    app.toolkit.clear();

    // Clicks and keys queued for the window before it went: Help, and another way out.
    deliverClickAndKey(window->helpButton());
    const int other = button == 1 || exercise == 1 ? 6 : 1;
    deliverClickAndKey(window->goToButton(other));
    QCOMPARE(app.toolkit.messages(), QStringList());
    QCOMPARE(app.shell.exerciseWindow(), target);

    flushDeletions();
    QVERIFY(!window);
}

void TestClosing::windowOutlivesItsBox()
{
    TestApp app;
    QPointer<ExerciseWindow> window = app.open<ExerciseWindow>(1);
    bool aliveInBox = false;
    int boxes = 0;
    app.toolkit.whileMessageShown = [&] {
        if (++boxes > 1)
            return;
        // The box's own event loop carries out a go-to and then the deletions.
        QTest::mouseClick(window->goToButton(5), Qt::LeftButton);
        flushDeletions();
        aliveInBox = !window.isNull();
    };
    QTest::mouseClick(window->helpButton(), Qt::LeftButton);
    QVERIFY(aliveInBox);
    QCOMPARE(boxes, 1);
    // Back in the program's event loop, the held deletion is done.
    QTRY_VERIFY(!window);
    QVERIFY(app.shell.exerciseWindow() && app.shell.exerciseWindow()->isVisible());
}

void TestClosing::enterPressesFocusedButton_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 6; ++exercise)
        QTest::addRow("menu %d", exercise) << exercise;
}

void TestClosing::enterPressesFocusedButton()
{
    QFETCH(int, exercise);
    TestApp app;
    app.shell.start();
    QPushButton *button = app.shell.menu()->exerciseButton(exercise);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QVERIFY(!app.shell.menu());
    QVERIFY(app.shell.exerciseWindow());
    const auto *drill = qobject_cast<DrillWindow *>(app.shell.exerciseWindow());
    QCOMPARE(drill ? drill->drillRun().exerciseMode() : 0,
             exercise >= 2 && exercise <= 4 ? exercise : 0);

    app.shell.openAbout();
    QPointer<AboutBox> about = app.shell.about();
    about->okButton()->setFocus();
    QTest::keyClick(about->okButton(), Qt::Key_Enter);
    QVERIFY(!about || !about->isVisible());
}

void TestClosing::lastCloseEndsTheProgram()
{
    TestApp app;
    app.shell.start();
    QTest::mouseClick(app.shell.menu()->exerciseButton(2), Qt::LeftButton);
    QTRY_VERIFY(app.shell.background() && app.shell.background()->isVisible());
    QPointer<QWidget> exercise = app.shell.exerciseWindow();

    // The background closes first and nothing reacts; the exercise window is the last.
    bool ranOnAfterBackground = false;
    QTimer::singleShot(0, app.shell.background(), [&] { app.shell.background()->close(); });
    QTimer::singleShot(50, exercise, [&] {
        ranOnAfterBackground = exercise->isVisible();
        exercise->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(ranOnAfterBackground);
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
