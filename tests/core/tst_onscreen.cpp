#include "core/onscreen.h"

#include <QTest>

#include <limits>

using namespace virbo;

class TestOnScreen : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void TestOnScreen::place_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("oldArea");
    QTest::addColumn<QRect>("newArea");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QPoint>("expected");
    const QRect large(0, 0, 1280, 1024), small(0, 0, 800, 600);
    // The menu as centreOnScreen puts it: its client area (391 x 447) centred, its frame 1 pixel
    // wider on each side and 18 taller on top.
    const QRect menu(444, 288, 393, 466);
    // clang-format off
    QTest::newRow("centred, screen shrinks: where centreOnScreen puts it on the small one")
        << menu << large << small << true << QPoint(204, 76);
    QTest::newRow("centred, screen grows back")
        << QRect(204, 76, 393, 466) << small << large << true << QPoint(444, 288);
    QTest::newRow("centred, narrower by an odd amount: no half pixel lost")
        << QRect(440, 0, 400, 100) << QRect(0, 0, 1280, 100) << QRect(0, 0, 801, 100) << true
        << QPoint(200, 0);
    QTest::newRow("centred, area unchanged: stays")
        << QRect(30, 40, 100, 100) << small << small << true << QPoint(30, 40);
    QTest::newRow("centred on a monitor that went: centred on the one left")
        << QRect(1592, 184, 400, 400) << QRect(1280, 0, 1024, 768) << small << true
        << QPoint(200, 100);
    QTest::newRow("centred, taller than the area: top edge on screen")
        << QRect(100, 50, 600, 500) << small << QRect(0, 0, 640, 480) << true << QPoint(20, 0);
    QTest::newRow("centred, panel appears on top: centred below it")
        << QRect(200, 100, 400, 400) << small << QRect(0, 40, 800, 560) << true
        << QPoint(200, 120);
    QTest::newRow("moved, fully on the smaller screen: stays")
        << QRect(10, 10, 300, 200) << large << small << false << QPoint(10, 10);
    QTest::newRow("moved, fully on though it was centred before: stays")
        << menu << large << QRect(0, 0, 1000, 800) << false << menu.topLeft();
    QTest::newRow("moved, over the right edge: pushed back just that far")
        << QRect(700, 100, 300, 200) << large << small << false << QPoint(500, 100);
    QTest::newRow("moved, over the bottom right corner")
        << QRect(900, 700, 300, 200) << large << small << false << QPoint(500, 400);
    QTest::newRow("moved, under a panel that appears on top")
        << QRect(10, 10, 300, 200) << small << QRect(0, 30, 800, 570) << false << QPoint(10, 30);
    QTest::newRow("moved, left on a monitor that went")
        << QRect(1400, 100, 300, 200) << QRect(1280, 0, 1024, 768) << large << false
        << QPoint(980, 100);
    QTest::newRow("moved, larger than the screen: top-left corner on it")
        << QRect(50, 50, 900, 700) << large << small << false << QPoint(0, 0);
    QTest::newRow("centred, but no old area known: as if moved")
        << QRect(700, 100, 300, 200) << QRect() << small << true << QPoint(500, 100);
    QTest::newRow("no area known: stays")
        << QRect(700, 100, 300, 200) << large << QRect() << true << QPoint(700, 100);
    constexpr int far = std::numeric_limits<int>::max() - 1000;
    QTest::newRow("far out, centred: no overflow")
        << QRect(far, -far, 300, 200) << large << small << true << QPoint(500, 0);
    // clang-format on
}

void TestOnScreen::place()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, oldArea);
    QFETCH(QRect, newArea);
    QFETCH(bool, centred);
    QFETCH(QPoint, expected);
    QCOMPARE(placeOnScreen(frame, oldArea, newArea, centred), expected);
}

QTEST_APPLESS_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
