#include "app/aboutbox.h"
#include "app/backgroundwindow.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "gui/exercisewindow.h"
#include "gui/keychart.h"
#include "gui/picture.h"
#include "support/testapp.h"
#include "support/windowroles.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace virbo;

// What a screen reader reads of the controls themselves: every field's text whole and in
// Hungarian, a field holding only its starting space as blank, the key chart's rows, the About
// box's text and notepad, and the subject box's name.
class TestReadout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void fieldsReadWhole_data();
    void fieldsReadWhole();
    void startingSpaceReadsBlank_data();
    void startingSpaceReadsBlank();
    void keyChartReadable_data();
    void keyChartReadable();
    void aboutBoxReadable();
    void subjectBoxSaysItsName();
};

namespace {
QAccessibleInterface *faceOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QAccessibleTextInterface *textOf(QWidget *widget)
{
    QAccessibleInterface *face = faceOf(widget);
    return face ? face->textInterface() : nullptr;
}

void addExerciseRows()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 6; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}
} // namespace

void TestReadout::fieldsReadWhole_data()
{
    addExerciseRows();
}

// Every field of the window, read-only ones, gaps and the subject box's own field with them:
// one run of attributes covers its whole text from any offset, and says the text is Hungarian.
void TestReadout::fieldsReadWhole()
{
    QFETCH(int, exercise);
    TestApp app;
    QWidget *window = app.openWithRun(exercise);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *answer = answerFieldOf(window);
    QVERIFY(answer);
    answer->setFocus();
    answer->clear();
    QTest::keyClicks(answer, QStringLiteral("sonka"));
    int read = 0;
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        const QString name = field->objectName() + " " + field->accessibleName();
        QAccessibleTextInterface *text = textOf(field);
        QVERIFY2(text, qPrintable(name));
        const int length = int(field->text().size());
        if (field->text().isEmpty() || field->text() == QLatin1String(" "))
            continue;
        QCOMPARE(text->text(0, length), field->text());
        for (int offset = 0; offset < length; ++offset) {
            int start = -1, end = -1;
            const QString attributes = text->attributes(offset, &start, &end);
            QVERIFY2(start == 0 && end == length, qPrintable(QStringLiteral("%1 at %2: %3-%4 of %5")
                                                                 .arg(name)
                                                                 .arg(offset)
                                                                 .arg(start)
                                                                 .arg(end)
                                                                 .arg(length)));
            QVERIFY2(attributes.split(u';').contains(QLatin1String("language:hu")),
                     qPrintable(name + ": " + attributes));
        }
        ++read;
    }
    QVERIFY(read > 0);
}

void TestReadout::startingSpaceReadsBlank_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    QTest::newRow("exercise 2, nothing typed") << 2 << QString() << QString();
    QTest::newRow("exercise 4, nothing typed") << 4 << QString() << QString();
    QTest::newRow("exercise 2, a letter") << 2 << QStringLiteral("a") << QStringLiteral(" a");
    QTest::newRow("exercise 4, a space") << 4 << QStringLiteral(" ") << QStringLiteral("  ");
}

// The space a new item starts with stays in the field, and is judged as before; only a screen
// reader hears nothing of it, while anything typed is read as it stands.
void TestReadout::startingSpaceReadsBlank()
{
    QFETCH(int, exercise);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    TestApp app;
    QWidget *window = app.openWithRun(exercise);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *answer = answerFieldOf(window);
    QVERIFY(answer);
    QCOMPARE(answer->text(), QStringLiteral(" "));
    answer->setFocus();
    answer->end(false);
    QTest::keyClicks(answer, typed);
    QCOMPARE(answer->text(), QStringLiteral(" ") + typed);
    QAccessibleTextInterface *text = textOf(answer);
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(read.size()));
    QCOMPARE(text->text(0, text->characterCount()), read);
    QCOMPARE(faceOf(answer)->text(QAccessible::Value), read);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), read);
    QVERIFY(text->cursorPosition() <= text->characterCount());
}

void TestReadout::keyChartReadable_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise : {1, 2, 5, 6})
        QTest::addRow("exercise %d", exercise) << exercise;
}

// Shown by Char, the chart is a notification, which a screen reader says as it appears, and
// its text holds each letter with its key by name.
void TestReadout::keyChartReadable()
{
    QFETCH(int, exercise);
    TestApp app;
    auto *window = dynamic_cast<ExerciseWindow *>(app.openWindow(exercise));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    KeyChart *chart = window->keyChart();
    QAccessibleInterface *face = faceOf(chart);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Key chart"));
    QVERIFY(face->state().invisible);

    QTest::mouseClick(window->charButton(), Qt::LeftButton);
    QVERIFY(chart->isVisible());
    QVERIFY(!face->state().invisible);
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    const QString rows = text->text(0, text->characterCount());
    for (const char *entry : {"á: apostrophe", "é: semicolon", "ő: left bracket", "ű: backslash"})
        QVERIFY2(rows.contains(QString::fromUtf8(entry)), qPrintable(rows));
    QVERIFY(text->characterRect(0).intersects(face->rect()));
    int start = -1, end = -1;
    text->attributes(int(rows.size()) - 1, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(rows.size()));
}

// The box's text goes with its title, and Tab goes from OK to the notepad, which Space opens.
void TestReadout::aboutBoxReadable()
{
    TestApp app;
    auto *about = qobject_cast<AboutBox *>(app.openWindow(7));
    QVERIFY(about);
    // The background the menu puts up takes the activation offscreen: the box takes it back.
    QTRY_VERIFY(app.shell.background() && app.shell.background()->isVisible());
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    const QString said = faceOf(about)->text(QAccessible::Description);
    for (const char *part : {"V I R B O !", "Magyar mint idegen nyelv Hungarian as a foreign",
                             "On the basis of the book:", "For more information click here:"})
        QVERIFY2(said.contains(QLatin1String(part)), qPrintable(said));

    QCOMPARE(QApplication::focusWidget(), about->okButton());
    QTest::keyClick(about->okButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about->notepad());
    QAccessibleInterface *notepad = faceOf(about->notepad());
    QCOMPARE(notepad->role(), QAccessible::Button);
    QCOMPARE(notepad->text(QAccessible::Name), QStringLiteral("More information"));
    app.toolkit.clear();
    QTest::keyClick(about->notepad(), Qt::Key_Space);
    QCOMPARE(app.toolkit.messages(), QStringList{AboutBox::informationText()});
    QTest::keyClick(about->notepad(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about->okButton());
}

void TestReadout::subjectBoxSaysItsName()
{
    TestApp app;
    auto *window = app.open<Ex5Window>(5);
    QVERIFY(window);
    QComboBox *subjects = window->subjectList();
    subjects->setCurrentIndex(1);
    QAccessibleInterface *face = faceOf(subjects);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Subject"));
    QCOMPARE(face->text(QAccessible::Value), subjects->currentText());
    QCOMPARE(faceOf(subjects->lineEdit())->text(QAccessible::Name), QStringLiteral("Subject"));
}

QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
