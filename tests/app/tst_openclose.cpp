#include "support/testapp.h"

#include <QApplication>
#include <QTest>

// Opening and closing the exercise windows over and over must leave nothing behind: the
// sanitizer build's leak check runs at exit, and the windows themselves must be gone.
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
    for (int round = 0; round < 1000; ++round) {
        app.shell.goToExercise(exercise, app.shell.exerciseWindow());
        QVERIFY(app.shell.exerciseWindow());
        if (round % 50 == 49)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    app.shell.backToMenu(app.shell.exerciseWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->objectName().startsWith(QLatin1String("gyx")),
                 qPrintable(window->objectName()));
}

QTEST_MAIN(TestOpenClose)
#include "tst_openclose.moc"
