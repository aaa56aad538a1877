#include "support/testapp.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace virbo;

namespace {
// Offscreen, no screen changes by itself: the test changes the area the toolkit reports
// and sends the signal the window system would send.
enum class Signal { AreaChanged, ScreenRemoved, WindowScreenChanged };

void announce(Signal signal, QWidget *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    switch (signal) {
    case Signal::AreaChanged:
        emit screen->availableGeometryChanged(screen->availableGeometry());
        break;
    case Signal::ScreenRemoved:
        emit qApp->screenRemoved(screen);
        break;
    case Signal::WindowScreenChanged:
        emit window->windowHandle()->screenChanged(screen);
        break;
    }
}

// Where centreOnScreen puts the window on a screen of that size.
QPoint centred(const QWidget *window, QSize screen)
{
    return QPoint((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}
} // namespace

Q_DECLARE_METATYPE(Signal)

class TestScreenKeeper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void centredFollow_data();
    void centredFollow();
    void learnersPlace_data();
    void learnersPlace();
    void boxGoesWithItsWindow_data();
    void boxGoesWithItsWindow();
};

namespace {
const QSize large(1280, 1024), small(800, 600);

// The screen as the toolkit reports it, once the keeper has had its turn.
void changeScreen(TestApp &app, QSize size, Signal signal, QWidget *window)
{
    app.toolkit.screen = size;
    app.toolkit.area = QRect(QPoint(0, 0), size);
    announce(signal, window);
    QCoreApplication::processEvents();
}

// Every open window of fixed size lies fully on the screen.
void verifyAllOnScreen(const QRect &area)
{
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMaximized())
            QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->objectName()));
}
} // namespace

void TestScreenKeeper::centredFollow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<Signal>("signal");
    // 0 the menu, 7 the About box (over the menu), else that exercise.
    for (int window : {0, 7, 1, 2, 5, 6})
        QTest::addRow("window %d, area changed", window) << window << Signal::AreaChanged;
    QTest::newRow("menu, a screen removed") << 0 << Signal::ScreenRemoved;
    QTest::newRow("menu, it passed to another screen") << 0 << Signal::WindowScreenChanged;
}

void TestScreenKeeper::centredFollow()
{
    QFETCH(int, window);
    QFETCH(Signal, signal);
    TestApp app;
    QWidget *opened = app.openWindow(window);
    QVERIFY(opened);
    const QSize size = opened->size();
    QCOMPARE(opened->pos(), centred(opened, large));

    changeScreen(app, small, signal, opened);
    QCOMPARE(opened->pos(), centred(opened, small));
    verifyAllOnScreen(app.toolkit.area);
    QCOMPARE(opened->size(), size);

    // Still centred, so it follows the screen back.
    changeScreen(app, large, signal, opened);
    QCOMPARE(opened->pos(), centred(opened, large));
    QCOMPARE(opened->size(), size);
}

void TestScreenKeeper::learnersPlace_data()
{
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<QPoint>("expected"); // x or y -1: as far right or down as it fits
    QTest::newRow("fully on the smaller screen: stays") << QPoint(10, 20) << QPoint(10, 20);
    QTest::newRow("over the right edge: pushed back just that far")
        << QPoint(700, 100) << QPoint(-1, 100);
    QTest::newRow("over the corner") << QPoint(900, 700) << QPoint(-1, -1);
}

void TestScreenKeeper::learnersPlace()
{
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, expected);
    TestApp app;
    QWidget *menu = app.openWindow(0);
    menu->move(movedTo);
    const QSize frame = menu->frameGeometry().size();
    if (expected.x() < 0)
        expected.rx() = small.width() - frame.width();
    if (expected.y() < 0)
        expected.ry() = small.height() - frame.height();

    changeScreen(app, small, Signal::AreaChanged, menu);
    QCOMPARE(menu->pos(), expected);
    // Not centred: the screen growing again leaves it there.
    changeScreen(app, large, Signal::AreaChanged, menu);
    QCOMPARE(menu->pos(), expected);
}

void TestScreenKeeper::boxGoesWithItsWindow_data()
{
    QTest::addColumn<QPoint>("movedTo"); // (-1, -1): left where centreOnScreen put it
    QTest::newRow("over a centred window") << QPoint(-1, -1);
    QTest::newRow("over a window pushed back from the edge") << QPoint(700, 400);
}

// A wrong answer's box stays over its window when the screen shrinks under both.
void TestScreenKeeper::boxGoesWithItsWindow()
{
    QFETCH(QPoint, movedTo);
    TestApp app;
    QWidget *window = app.openWindow(1);
    if (movedTo.x() >= 0)
        window->move(movedTo);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Virbo"), QStringLiteral("Wrong."),
                    QMessageBox::Ok, window);
    box.show();
    const QPoint windowWas = window->pos();

    changeScreen(app, small, Signal::AreaChanged, window);
    QVERIFY(window->pos() != windowWas);
    QCOMPARE(box.frameGeometry().center(), window->frameGeometry().center());
    verifyAllOnScreen(app.toolkit.area);
}

QTEST_MAIN(TestScreenKeeper)
#include "tst_screenkeeper.moc"
