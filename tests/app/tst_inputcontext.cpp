#include "app/inputcontext.h"

#include <QTest>

using namespace virbo;

// Run from the build's tests, where the program's plugin folder is not beside the executable:
// the desktop's ibus must then give way to the compose input context, since Qt's own crashes
// on keys an engine hands back. The plugin that is present is tested on a real desktop.
class TestInputContext : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void cleanup() { qunsetenv("QT_IM_MODULE"); }
};

void TestInputContext::choice_data()
{
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("ibus") << QByteArray("ibus") << QByteArray("compose");
    QTest::newRow("ibus in capitals") << QByteArray("IBus") << QByteArray("compose");
    QTest::newRow("fcitx stays") << QByteArray("fcitx") << QByteArray("fcitx");
    QTest::newRow("none stays") << QByteArray("none") << QByteArray("none");
    QTest::newRow("unset stays") << QByteArray() << QByteArray();
}

void TestInputContext::choice()
{
    QFETCH(QByteArray, requested);
    QFETCH(QByteArray, chosen);
    if (!requested.isNull())
        qputenv("QT_IM_MODULE", requested);
    chooseInputContext();
    QCOMPARE(qgetenv("QT_IM_MODULE"), chosen);
}

QTEST_APPLESS_MAIN(TestInputContext)
#include "tst_inputcontext.moc"
