#include "core/appstate.h"
#include "gui/fieldchecks.h"
#include "gui/keymapper.h"
#include "support/recordingtoolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace virbo;

using Kind = RecordingToolkit::Event::Kind;
using Icon = Toolkit::Icon;

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void reminderOrder();
    void noReminderForATidySentence();
    void typedKeysAreMapped();
    void inactiveMapperPassesKeys();
};

void TestFields::reminderOrder()
{
    const AppState state;
    RecordingToolkit toolkit;
    QLineEdit field;
    field.setText(QStringLiteral("  vonattal   utazunk"));
    SqueezeSpaces(field);
    CheckFullStop(field, toolkit, state);
    CheckCapital(field, toolkit, state);
    QCOMPARE(field.text(), QStringLiteral("Vonattal utazunk."));
    QCOMPARE(toolkit.events.size(), 3);
    QCOMPARE(toolkit.events[0].kind, Kind::Message);
    QCOMPARE(toolkit.events[0].text, state.msgFullStop);
    QCOMPARE(toolkit.events[0].icon, Icon::Exclamation);
    QCOMPARE(toolkit.events[0].title, state.msgTitle);
    QCOMPARE(toolkit.events[1].kind, Kind::Beep);
    QCOMPARE(toolkit.events[2].text, state.msgCapital);
    QCOMPARE(toolkit.events[2].icon, Icon::Exclamation);
}

void TestFields::noReminderForATidySentence()
{
    const AppState state;
    RecordingToolkit toolkit;
    QLineEdit field;
    field.setText(QStringLiteral("Vonattal  utazunk ."));
    SqueezeSpaces(field);
    CheckFullStop(field, toolkit, state);
    CheckCapital(field, toolkit, state);
    QCOMPARE(field.text(), QStringLiteral("Vonattal utazunk."));
    QVERIFY(toolkit.events.isEmpty());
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

QTEST_MAIN(TestFields)
#include "tst_fields.moc"
