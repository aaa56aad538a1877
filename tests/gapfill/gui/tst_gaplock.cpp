/*
 * Checks that setGapLocked flips a line edit between locked and open, changing the caller's flag,
 * the read-only state, the colours and the font size together. Each data row gives one starting
 * state, and the test switches twice so that the field also has to come back.
 */
#include "core/colours.h"
#include "exercises/gapfill/gui/gaplock.h"

#include <QLineEdit>
#include <QTest>

using namespace virbo;

class TestGapLock : public QObject
{
    Q_OBJECT
private slots:
    void switchField_data();
    void switchField();
};

void TestGapLock::switchField_data()
{
    QTest::addColumn<bool>("lockedBefore");
    QTest::addColumn<bool>("lockedAfter");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::newRow("opens") << true << false << QColor(0xFF, 0xC0, 0xBB) << QColor(Qt::black);
    QTest::newRow("locks") << false << true << QColor(0xFF, 0x00, 0x00) << QColor(Qt::white);
}

void TestGapLock::switchField()
{
    QFETCH(bool, lockedBefore);
    QFETCH(bool, lockedAfter);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    const GapPalettes palettes;
    QLineEdit field;
    QFont font = field.font();
    // Neither 12 nor left to the platform's default, so a size set by opening can be told from one
    // that locking kept.
    font.setPointSizeF(9);
    field.setFont(font);
    QPalette palette = field.palette();
    // A colour neither row expects, so the background check passes only if the switch itself sets
    // the base.
    palette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    field.setPalette(palette);
    // The state passed in decides, not what other code made of the field.
    field.setReadOnly(!lockedBefore);
    // A working copy that the call overwrites; lockedBefore stays as it was for the last
    // comparisons.
    bool locked = lockedBefore;

    setGapLocked(field, locked, palettes);
    QCOMPARE(locked, lockedAfter);
    QCOMPARE(field.isReadOnly(), lockedAfter);
    QCOMPARE(field.palette().color(QPalette::Base), background);
    QCOMPARE(field.palette().color(QPalette::Text), text);
    // Opening sets 12 points; locking keeps the size.
    QCOMPARE(field.font().pointSizeF(), lockedAfter ? 9.0 : 12.0);

    // Takes the flag the first call wrote: the "opens" row goes true, false, true.
    setGapLocked(field, locked, palettes);
    QCOMPARE(locked, lockedBefore);
    QCOMPARE(field.isReadOnly(), lockedBefore);
}

QTEST_MAIN(TestGapLock)
#include "tst_gaplock.moc"
