#include "gui/keymapper.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace virbo;

class TestFields : public QObject
{
    Q_OBJECT
private slots:
    void typedKeysAreMapped();
    void inactiveMapperPassesKeys();
};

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
