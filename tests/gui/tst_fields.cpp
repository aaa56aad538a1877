#include "core/appstate.h"
#include "core/colours.h"
#include "core/messages.h"
#include "gui/keymapper.h"
#include "gui/switchfield.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace virbo;

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void typedKeysAreMapped();
    void inactiveMapperPassesKeys();
    void switchField_data();
    void switchField();
    void colourTexts();

private:
    AppState state;
};

void TestFields::init()
{
    InitMessages(state);
    InitColours(state.palettes);
}

void TestFields::typedKeysAreMapped()
{
    QLineEdit field;
    KeyMapper::install(&field, MapKey);
    QTest::keyClicks(&field, QStringLiteral("0'\"x1"));
    QCOMPARE(field.text(), QStringLiteral("öáÁx1"));
    // Paste is not translated.
    QApplication::clipboard()->setText(QStringLiteral("0'"));
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("öáÁx10'"));
}

void TestFields::inactiveMapperPassesKeys()
{
    QLineEdit field;
    bool running = false;
    KeyMapper::install(&field, MapKey, [&] { return running; });
    QTest::keyClicks(&field, QStringLiteral("'"));
    running = true;
    QTest::keyClicks(&field, QStringLiteral("'"));
    QCOMPARE(field.text(), QStringLiteral("'á"));
}

void TestFields::switchField_data()
{
    QTest::addColumn<bool>("lockedBefore");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("lockedAfter");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor untouched(0x12, 0x34, 0x56);
    QTest::newRow("open al") << true << "al" << false << QColor(0xFF, 0xC0, 0xBB)
                             << QColor(Qt::black);
    QTest::newRow("lock al") << false << "al" << true << QColor(0xFF, 0x00, 0x00)
                             << QColor(Qt::white);
    QTest::newRow("open h") << true << "h" << false << QColor(0xDD, 0xCC, 0xBB)
                            << QColor(Qt::black);
    QTest::newRow("lock t") << false << "t" << true << QColor(0xFF, 0xBB, 0x10)
                            << QColor(Qt::white);
    QTest::newRow("unknown code opens") << true << "AL" << false << untouched << QColor(Qt::black);
    QTest::newRow("unknown code locks") << false << "x" << true << untouched << QColor(Qt::white);
}

void TestFields::switchField()
{
    QFETCH(bool, lockedBefore);
    QFETCH(QString, code);
    QFETCH(bool, lockedAfter);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QLineEdit field;
    QFont font = field.font();
    font.setPointSizeF(9);
    field.setFont(font);
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    field.setPalette(palette);
    // The state passed in decides, not what other code made of the field.
    field.setReadOnly(!lockedBefore);
    bool locked = lockedBefore;

    SwitchField(field, locked, state.palettes, code);
    QCOMPARE(locked, lockedAfter);
    QCOMPARE(field.isReadOnly(), lockedAfter);
    QCOMPARE(field.palette().color(QPalette::Base), background);
    QCOMPARE(field.palette().color(QPalette::Text), text);
    // Opening sets 12 points; locking keeps the size.
    QCOMPARE(field.font().pointSizeF(), lockedAfter ? 9.0 : 12.0);

    SwitchField(field, locked, state.palettes, code);
    QCOMPARE(locked, lockedBefore);
    QCOMPARE(field.isReadOnly(), lockedBefore);
}

void TestFields::colourTexts()
{
    QCOMPARE(rgbFromColourText(state.palettes.editable.value("a")).value_or(0), 0xCCEECCu);
    QCOMPARE(rgbFromColourText(state.palettes.locked.value("h")).value_or(0), 0xCC9977u);
    QCOMPARE(rgbFromColourText(QStringLiteral("#FFBB10")).value_or(0), 0xFFBB10u);
    QVERIFY(!rgbFromColourText(QStringLiteral("&H10BBFF")));
    QVERIFY(!rgbFromColourText(QStringLiteral("#zz0000")));
    QVERIFY(!rgbFromColourText(QStringLiteral("#FF00")));
    QVERIFY(!rgbFromColourText(QString()));
}

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
