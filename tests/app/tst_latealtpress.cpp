#include "app/backgroundwindow.h"
#include "app/latealtpress.h"
#include "app/menuwindow.h"
#include "support/testapp.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

using namespace virbo;

// With a screen reader, Qt's bridge posts each key after the reader has seen it: the Alt press
// of Alt+H comes after the Help menu has opened.
class TestLateAltPress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void postedAltPress_data();
    void postedAltPress();
};

void TestLateAltPress::initTestCase()
{
    initTestFonts();
    dropLateAltPresses();
}

namespace {
enum Opening { byAccessKey, byClick };

void post(QWindow *window, QEvent::Type type)
{
    QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Alt, Qt::NoModifier));
}
} // namespace

void TestLateAltPress::postedAltPress_data()
{
    QTest::addColumn<int>("opening");
    QTest::addColumn<bool>("altLetGo");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("the shortcut's own Alt press") << int(byAccessKey) << false << true;
    QTest::newRow("Alt pressed anew") << int(byAccessKey) << true << false;
    QTest::newRow("menu opened by a click") << int(byClick) << false << false;
}

void TestLateAltPress::postedAltPress()
{
    QFETCH(int, opening);
    QFETCH(bool, altLetGo);
    QFETCH(bool, staysOpen);
    TestApp app;
    auto *menu = static_cast<MenuWindow *>(app.openWindow(0));
    // The background goes up after the menu, and takes the focus here.
    QTRY_VERIFY(app.shell.background() && app.shell.background()->isVisible());
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    auto *help = menu->findChild<QMenu *>(QStringLiteral("mnuHelp"));
    QVERIFY(help);

    if (opening == byAccessKey) {
        // Alt held down, as the learner holds it while the bridge keeps its press back.
        QTest::keyPress(menu, Qt::Key_H, Qt::AltModifier);
    } else {
        QMenuBar *bar = menu->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(help->menuAction()).center());
    }
    QTRY_VERIFY(help->isVisible());

    if (altLetGo)
        post(menu->windowHandle(), QEvent::KeyRelease);
    post(menu->windowHandle(), QEvent::KeyPress);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(help->isVisible(), staysOpen);
}

QTEST_MAIN(TestLateAltPress)
#include "tst_latealtpress.moc"
