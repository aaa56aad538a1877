#include "support/testapp.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace virbo;

// Opening a window over its own kind, again and again, must leave nothing behind: each replaced
// window is deleted once the event loop turns, and the number of live widgets stays level. The
// sanitizer build's leak check runs at exit.
class TestOpenClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void openAndClose_data();
    void openAndClose();
};

void TestOpenClose::openAndClose_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 6; ++exercise)
        QTest::newRow(qPrintable(QString::number(exercise))) << exercise;
}

void TestOpenClose::openAndClose()
{
    QFETCH(int, exercise);
    TestApp app;
    qsizetype level = -1;
    for (int round = 0; round < 4; ++round) {
        QPointer<QWidget> replaced = app.shell.exerciseWindow();
        app.shell.goToExercise(exercise, replaced);
        QVERIFY(app.shell.exerciseWindow());
        QVERIFY(app.shell.exerciseWindow() != replaced);
        QTRY_VERIFY(!replaced);
        QTest::qWait(0);
        // The first round opens the only window without replacing one; from then on, level.
        if (level < 0)
            level = QApplication::allWidgets().size();
        QCOMPARE(QApplication::allWidgets().size(), level);
    }
    QPointer<QWidget> last = app.shell.exerciseWindow();
    app.shell.backToMenu(last, 2);
    QTRY_VERIFY(!last);
}

QTEST_MAIN(TestOpenClose)
#include "tst_openclose.moc"
