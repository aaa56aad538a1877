#include "common/exercisewindow.h"
#include "support/testapp.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A megabyte pasted into an answer field, or a field of nothing but spaces, is judged as any
// other answer, and the window answers at once.
class TestBadInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void judgedQuickly_data();
    void judgedQuickly();
};

void TestBadInput::judgedQuickly_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    const QString megabyte = QString(1 << 20, QLatin1Char('a'));
    QString spacedOut;
    for (int i = 0; i < (1 << 19); ++i)
        spacedOut += QStringLiteral("  ");
    for (const auto &[exercise, field] : {std::pair{1, "Text2"},
                                          {2, "Text1"},
                                          {3, "Text2"},
                                          {4, "Text1"},
                                          {5, "Text1(0)"},
                                          {6, "Text2(0)"}}) {
        const QString name = QStringLiteral("%1 %2").arg(exercise).arg(field);
        QTest::newRow(qPrintable(name + " letters")) << exercise << field << megabyte;
        QTest::newRow(qPrintable(name + " spaces")) << exercise << field << spacedOut;
    }
}

void TestBadInput::judgedQuickly()
{
    QFETCH(int, exercise);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    TestApp app;
    auto *window = app.open<ExerciseWindow>(exercise);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *start = window->findChild<QPushButton *>("Command1");
    QTest::mouseClick(start, Qt::LeftButton);
    auto *answer = window->findChild<QLineEdit *>(field);
    QVERIFY(answer);
    answer->setFocus();
    QApplication::clipboard()->setText(pasted);

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(answer, Qt::Key_Return);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Neither text is any item's answer, and the run goes on.
    QVERIFY(app.toolkit.messages().size() >= 1);
    QCOMPARE(app.shell.exerciseWindow(), window);
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
