#include "app/aboutbox.h"
#include "app/menuwindow.h"
#include "exercises/drill/gui/drillwindow.h"
#include "exercises/ex1/gui/ex1window.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "exercises/gapfill/gui/ex6window.h"
#include "gui/announcer.h"
#include "gui/exercisewindow.h"
#include "gui/picture.h"
#include "support/learner.h"
#include "support/recordingtoolkit.h"
#include "support/testapp.h"
#include "support/windowroles.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

using namespace virbo;

// Every control a learner can reach says what it is to a screen reader; pictures say what
// they show; answered gaps say that they are done; an answer field says the item it answers,
// and a new item or a corrected answer is announced.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void everyControlNamed_data();
    void everyControlNamed();
    void answeredGapsSayDone_data();
    void answeredGapsSayDone();
    void answerFieldSaysItsItem_data();
    void answerFieldSaysItsItem();
    void gapsSayTheirSurroundings_data();
    void gapsSayTheirSurroundings();
    void correctedAnswerAnnounced_data();
    void correctedAnswerAnnounced();
    void stepAnnouncedOnce_data();
    void stepAnnouncedOnce();
    void goToButtonsSayWhereTheyGo();
    void windowSaysItsInstruction_data();
    void windowSaysItsInstruction();
    void menuButtonsSayTheirInstructions();
};

namespace {
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString accessibleDescription(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

QList<QObject *> labelsOf(QWidget *widget)
{
    QList<QObject *> labels;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    for (const auto &relation : face->relations(QAccessible::Label))
        labels.append(relation.first->object());
    return labels;
}

// The last line the window announced, and that a screen reader sees it as a notification in a
// status bar, which Orca speaks without the role word.
QString announced(QWidget *window)
{
    Announcer *announcer = Announcer::of(*window);
    if (!announcer)
        return QString();
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(announcer);
    QAccessibleInterface *line = bar ? bar->child(0) : nullptr;
    if (bar->role() != QAccessible::StatusBar || !line ||
        line->role() != QAccessible::Notification || line->parent()->object() != announcer)
        return QStringLiteral("(not a notification in a status bar)");
    return line->text(QAccessible::Name);
}

// The lines a screen reader is told of while it lives: each notification as it appears.
class Listener
{
public:
    Listener()
    {
        heard = &lines;
        // Without a screen reader Qt sends no accessibility event at all.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previous = QAccessible::installUpdateHandler(&Listener::update);
    }
    ~Listener()
    {
        QAccessible::installUpdateHandler(previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        heard = nullptr;
    }
    QStringList take() { return std::exchange(lines, {}); }

private:
    static void update(QAccessibleEvent *event)
    {
        QAccessibleInterface *face = event->accessibleInterface();
        if (heard && event->type() == QAccessible::ObjectShow && face &&
            face->role() == QAccessible::Notification)
            heard->append(face->text(QAccessible::Name));
    }
    static inline QStringList *heard = nullptr;
    QStringList lines;
    QAccessible::UpdateHandler previous = nullptr;
};

// Answers the item on show, or the current gap, with what Solution gives.
void answerRight(QWidget *window, RecordingToolkit &toolkit)
{
    QLineEdit *field = answerFieldOf(window);
    if (auto *drill = qobject_cast<DrillWindow *>(window))
        field = drill->drillRun().exerciseMode() == 3 ? drill->verbField() : drill->answerLine();
    field->setFocus();
    const QString answer = askSolution(window, toolkit).value_or(QString());
    field->setFocus();
    if (auto *one = qobject_cast<Ex1Window *>(window)) {
        one->baseWordField()->setText(answer);
        field->clear();
    } else {
        field->setText(answer);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

// The controls on show that hold the item of the field on show, as the learner sees them.
QList<QWidget *> itemControls(QWidget *window)
{
    if (auto *one = qobject_cast<Ex1Window *>(window))
        return {one->baseWordField()};
    auto *drill = qobject_cast<DrillWindow *>(window);
    if (!drill)
        return {};
    QList<QWidget *> shown;
    const QList<QWidget *> all =
        drill->drillRun().exerciseMode() == 3
            ? QList<QWidget *>{drill->gapBeforeField(), drill->gapAfterField()}
            : QList<QWidget *>{drill->speakerLabel(), drill->questionLabel(),
                               drill->bracketLabel()};
    for (QWidget *control : all)
        if (control->isVisible())
            shown.append(control);
    for (Picture *person : drill->personPictures())
        if (person->isVisible())
            shown.append(person);
    return shown;
}

QString shownText(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text().simplified();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text().simplified();
    return control->accessibleName();
}

// The nearest piece left and right of the gap on its row, by where they are drawn.
QStringList piecesBeside(QLineEdit *gap, const QList<QLineEdit *> &pieces)
{
    QLineEdit *left = nullptr;
    QLineEdit *right = nullptr;
    for (QLineEdit *piece : pieces) {
        if (!piece || piece->y() != gap->y())
            continue;
        if (piece->x() < gap->x() && (!left || piece->x() > left->x()))
            left = piece;
        if (piece->x() > gap->x() && (!right || piece->x() < right->x()))
            right = piece;
    }
    QStringList texts;
    for (QLineEdit *piece : {left, right})
        if (piece && !piece->text().simplified().isEmpty())
            texts.append(piece->text().simplified());
    return texts;
}

QStringList unnamedIn(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window) // a drop-down list is a window of its own
            continue;
        const bool reachable = control->focusPolicy() != Qt::NoFocus && control->isEnabled();
        const bool picture = qobject_cast<Picture *>(control) != nullptr;
        if ((reachable || picture) && accessibleName(control).trimmed().isEmpty())
            unnamed.append(control->objectName() + " (" + control->metaObject()->className() + ")");
    }
    return unnamed;
}
} // namespace

void TestAccessibility::everyControlNamed_data()
{
    addWindowRows();
}

void TestAccessibility::everyControlNamed()
{
    QFETCH(int, window);
    TestApp app;
    QWidget *shown = app.openWithRun(window);
    QVERIFY(shown);
    const QStringList unnamed = unnamedIn(shown);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

void TestAccessibility::answeredGapsSayDone_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("count");
    QTest::newRow("verb gaps") << 5 << 16;
    QTest::newRow("noun gaps") << 6 << 21;
}

void TestAccessibility::answeredGapsSayDone()
{
    QFETCH(int, exercise);
    QFETCH(int, count);
    TestApp app;
    app.shell.goToExercise(exercise, nullptr);
    QWidget *window = app.shell.exerciseWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QLineEdit *field = answerFieldOf(window);
    QVERIFY(field);
    QCOMPARE(accessibleName(field), QStringLiteral("Gap 1 of %1").arg(count));

    QTest::mouseClick(startButtonOf(window), Qt::LeftButton);
    field->setFocus();
    const QString answer = askSolution(window, app.toolkit).value_or(QString());
    field->setFocus();
    field->setText(answer);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(accessibleName(field), QStringLiteral("Gap 1 of %1, done").arg(count));
}

void TestAccessibility::answerFieldSaysItsItem_data()
{
    QTest::addColumn<int>("exercise");
    for (int exercise = 1; exercise <= 4; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

// The field says the item when it gets the focus, and each new item in its own words.
void TestAccessibility::answerFieldSaysItsItem()
{
    QFETCH(int, exercise);
    TestApp app;
    QWidget *window = app.openWithRun(exercise);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QString before;
    for (int item = 0; item < 2; ++item) {
        QLineEdit *field = answerFieldOf(window);
        const QString said = accessibleDescription(field);
        const QList<QWidget *> controls = itemControls(window);
        QVERIFY(!controls.isEmpty());
        for (QWidget *control : controls) {
            const QString text = shownText(control);
            QVERIFY2(said.contains(text), qPrintable(said + " lacks " + text));
            if (qobject_cast<QLabel *>(control))
                QVERIFY(labelsOf(field).contains(control));
        }
        QVERIFY(said != before);
        before = said;

        field->setFocus();
        const QString answer = askSolution(window, app.toolkit).value_or(QString());
        field = answerFieldOf(window);
        field->setFocus();
        // Exercise 1 judges base word and ending as one word, which may change the base.
        if (auto *one = qobject_cast<Ex1Window *>(window))
            one->baseWordField()->setText(answer);
        field->setText(exercise == 1 ? QString() : answer);
        QTest::keyClick(field, Qt::Key_Return);
    }
}

void TestAccessibility::gapsSayTheirSurroundings_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("subjectNo");
    QTest::newRow("verb gaps") << 5 << QString() << 0;
    QTest::newRow("verb gaps, mi") << 5 << QStringLiteral("mi") << 1;
    QTest::newRow("verb gaps, ti") << 5 << QStringLiteral("ti") << 2;
    QTest::newRow("noun gaps") << 6 << QString() << 0;
}

void TestAccessibility::gapsSayTheirSurroundings()
{
    QFETCH(int, exercise);
    QFETCH(QString, subject);
    QFETCH(int, subjectNo);
    TestApp app;
    QWidget *window = app.openWindow(exercise);
    QList<QLineEdit *> gaps;
    QList<QLineEdit *> pieces;
    if (auto *five = qobject_cast<Ex5Window *>(window)) {
        gaps = {five->gaps().begin(), five->gaps().end()};
        pieces = {five->pieces().begin(), five->pieces().end()};
        if (!subject.isEmpty()) {
            five->subjectList()->setCurrentText(subject);
            emit five->subjectList()->activated(five->subjectList()->currentIndex());
            QCOMPARE(five->ex5Run().subjectNo(), subjectNo);
        }
    } else if (auto *six = qobject_cast<Ex6Window *>(window)) {
        gaps = {six->gaps().begin(), six->gaps().end()};
        pieces = {six->pieces().begin(), six->pieces().end()};
    }
    QVERIFY(!gaps.isEmpty());
    const auto sayTheirSurroundings = [&](const char *when) {
        for (QLineEdit *gap : gaps) {
            const QString said = accessibleDescription(gap);
            QVERIFY2(!said.isEmpty(), qPrintable(gap->accessibleName() + when));
            for (const QString &text : piecesBeside(gap, pieces))
                QVERIFY2(said.contains(text),
                         qPrintable(gap->accessibleName() + when + ": " + said + " lacks " + text));
        }
    };
    sayTheirSurroundings(" before Start");
    // Start writes the chosen subject's wording into the text.
    QTest::mouseClick(startButtonOf(window), Qt::LeftButton);
    sayTheirSurroundings(" after Start");
}

void TestAccessibility::correctedAnswerAnnounced_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heard"); // empty: nothing is announced, the box said it
    QTest::newRow("full stop and capital") << "abc"
                                           << "Your answer now reads: Abc.";
    QTest::newRow("full stop") << "Abc"
                               << "Your answer now reads: Abc.";
    QTest::newRow("capital") << "abc."
                             << "Your answer now reads: Abc.";
    QTest::newRow("nothing to correct") << "Abc." << QString();
}

// A wrong answer that the reminders corrected: the learner hears what the field now holds.
void TestAccessibility::correctedAnswerAnnounced()
{
    QFETCH(QString, typed);
    QFETCH(QString, heard);
    TestApp app;
    auto *window = qobject_cast<DrillWindow *>(app.openWithRun(2));
    QVERIFY(window);
    Listener listener;
    window->answerLine()->setText(typed);
    QTest::keyClick(window->answerLine(), Qt::Key_Return);
    QCOMPARE(window->answerLine()->text(), heard.isEmpty() ? typed : QStringLiteral("Abc."));
    QCOMPARE(listener.take(), heard.isEmpty() ? QStringList() : QStringList{heard});
}

void TestAccessibility::stepAnnouncedOnce_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("count"); // the run's length; for a switch the exercise switched to
    QTest::newRow("exercise 1 Start") << 1 << "start" << 35;
    QTest::newRow("exercise 2 Start") << 2 << "start" << 8;
    QTest::newRow("exercise 3 Start") << 3 << "start" << 10;
    QTest::newRow("exercise 4 Start") << 4 << "start" << 9;
    QTest::newRow("exercise 1 right") << 1 << "right" << 35;
    QTest::newRow("exercise 2 right") << 2 << "right" << 8;
    QTest::newRow("exercise 3 right") << 3 << "right" << 10;
    QTest::newRow("exercise 4 right") << 4 << "right" << 9;
    QTest::newRow("exercise 5 right") << 5 << "right" << 16;
    QTest::newRow("exercise 6 right") << 6 << "right" << 21;
    QTest::newRow("exercise 2 to 3") << 2 << "switch" << 3;
    QTest::newRow("exercise 3 to 4") << 3 << "switch" << 4;
    QTest::newRow("exercise 4 to 2") << 4 << "switch" << 2;
}

// Each step says what is new in one line: an item with its place in the run (exercise 3's verb
// first), a right answer with its line or gap and the count done, a switch of exercise with the
// new instruction.
void TestAccessibility::stepAnnouncedOnce()
{
    QFETCH(int, exercise);
    QFETCH(QString, action);
    QFETCH(int, count);
    TestApp app;
    Listener listener;
    QWidget *window = action == "right" || action == "switch" ? app.openWithRun(exercise)
                                                              : app.openWindow(exercise);
    QVERIFY(QTest::qWaitForWindowActive(window));
    listener.take();
    auto *drill = qobject_cast<DrillWindow *>(window);
    QString expected;
    if (action == "start") {
        QTest::mouseClick(startButtonOf(window), Qt::LeftButton);
        expected = QStringLiteral("1 of %1.").arg(count);
        if (drill && exercise == 3)
            QVERIFY2(announced(window).startsWith("Verb: " + drill->verbField()->text() + ". "),
                     qPrintable(announced(window)));
        if (drill && exercise != 3)
            QVERIFY(announced(window).contains(drill->questionLabel()->text().simplified()));
    } else if (action == "right") {
        const bool gaps = exercise >= 5;
        QString line;
        if (auto *one = qobject_cast<Ex1Window *>(window))
            line = one->baseWordField()->text();
        answerRight(window, app.toolkit);
        if (drill)
            line = drill->transcript()->toPlainText().section(QLatin1Char('\n'), -2, -2);
        else if (gaps)
            line = answerFieldOf(window)->text();
        QVERIFY(!line.isEmpty() || exercise == 1);
        QVERIFY2(announced(window).startsWith(QStringLiteral("Right. ")),
                 qPrintable(announced(window)));
        if (exercise != 1)
            QVERIFY2(announced(window).contains(line), qPrintable(announced(window) + " " + line));
        expected = gaps ? QStringLiteral("1 of %1 done.").arg(count)
                        : QStringLiteral("2 of %1.").arg(count);
    } else {
        QVERIFY(drill);
        QTest::mouseClick(drill->goToButton(count), Qt::LeftButton);
        QCOMPARE(drill->drillRun().exerciseMode(), count);
        expected = spokenSentences({drill->instructionLabel()->text()});
    }
    const QStringList heard = listener.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.front(), announced(window));
    QVERIFY2(heard.front().endsWith(expected), qPrintable(heard.front() + " / " + expected));
}

void TestAccessibility::windowSaysItsInstruction_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("exercise 1") << 1 << "1. Put in the right endings: Kivel? Mivel? -val, -vel";
    QTest::newRow("exercise 2") << 2 << "2. Answer the questions using the words in brackets.";
    QTest::newRow("exercise 3")
        << 3 << "3. Put in the correct form of the verb. Pay attention to the person.";
    QTest::newRow("exercise 4") << 4 << "4. Make sentences. Use reported speech.";
    QTest::newRow("exercise 5") << 5 << "5. Fill in the gaps.";
    QTest::newRow("exercise 6") << 6 << "6. Fill in the gaps:";
}

// A screen reader says the window's description after its title as the window opens, and
// again whenever a box gives the window back: it holds the instruction while no run is on.
void TestAccessibility::windowSaysItsInstruction()
{
    QFETCH(int, exercise);
    QFETCH(QString, instruction);
    TestApp app;
    QWidget *window = app.openWindow(exercise);
    QCOMPARE(accessibleDescription(window), instruction);
    QTest::mouseClick(startButtonOf(window), Qt::LeftButton);
    QCOMPARE(accessibleDescription(window), QString());
}

// The numbered buttons say where they go; their caption stays the digit with its access key.
void TestAccessibility::goToButtonsSayWhereTheyGo()
{
    TestApp app;
    auto *window = qobject_cast<ExerciseWindow *>(app.openWindow(5));
    QVERIFY(window);
    for (int exercise = 1; exercise <= 6; ++exercise) {
        QCOMPARE(window->goToButton(exercise)->text(), QStringLiteral("&%1").arg(exercise));
        QCOMPARE(accessibleName(window->goToButton(exercise)),
                 QStringLiteral("Go to exercise %1").arg(exercise));
    }
}

// Each picture button says what its exercise asks, as the text beside it does, and the menu
// says its heading before a button has the focus.
void TestAccessibility::menuButtonsSayTheirInstructions()
{
    TestApp app;
    auto *menu = qobject_cast<MenuWindow *>(app.openWindow(0));
    QVERIFY(menu);
    QCOMPARE(accessibleDescription(menu), QStringLiteral("Choose an exercise and click the icon"));
    const QList<QLabel *> labels = menu->findChildren<QLabel *>();
    for (int exercise = 1; exercise <= 6; ++exercise) {
        QPushButton *button = menu->exerciseButton(exercise);
        QCOMPARE(accessibleName(button), QStringLiteral("Exercise %1").arg(exercise));
        QLabel *beside = nullptr;
        for (QLabel *label : labels)
            if (label->x() > button->x() && label->geometry().center().y() >= button->y() &&
                label->geometry().center().y() <= button->geometry().bottom())
                beside = label;
        QVERIFY(beside);
        QCOMPARE(accessibleDescription(button), beside->text().simplified());
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
