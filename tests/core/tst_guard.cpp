/*
 * Checks that an exception thrown inside guarded does not reach the caller, and that it is logged
 * only when its logging category is switched on. A message handler put in before each test
 * collects what is logged.
 */
#include "core/guard.h"

#include <QLoggingCategory>
#include <QTest>

#include <stdexcept>

using namespace virbo;

namespace {
struct Logged
{
    QString category;
    QtMsgType type;
    QString text;
};

QList<Logged> logged;

void keep(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    logged.append({QString::fromLatin1(context.category), type, text});
}

// Nothing is caught here, so an exception that got out of guarded would fail the test.
void runFailing()
{
    guarded([] { throw std::runtime_error("no such gap"); });
}
} // namespace

class TestGuard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void silentByDefault();
    void logsWhenAskedFor();
};

void TestGuard::init()
{
    logged.clear();
    qInstallMessageHandler(keep);
}

// Handler and filter rules hold for the whole process; without this, the rule set in one test
// would still hold in the next.
void TestGuard::cleanup()
{
    qInstallMessageHandler(nullptr);
    QLoggingCategory::setFilterRules(QString());
}

void TestGuard::silentByDefault()
{
    runFailing();
    QVERIFY(logged.isEmpty());
}

void TestGuard::logsWhenAskedFor()
{
    QLoggingCategory::setFilterRules(QStringLiteral("virbo.guarded.warning=true"));
    runFailing();
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged[0].category, QStringLiteral("virbo.guarded"));
    QCOMPARE(logged[0].type, QtWarningMsg);
    QVERIFY2(logged[0].text.contains(QStringLiteral("no such gap")), qPrintable(logged[0].text));
}

QTEST_APPLESS_MAIN(TestGuard)
#include "tst_guard.moc"
