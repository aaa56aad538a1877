#include "app/aboutbox.h"
#include "app/menuwindow.h"
#include "exercises/drill/gui/drillwindow.h"
#include "exercises/ex1/gui/ex1window.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "exercises/gapfill/gui/ex6window.h"
#include "gui/announcer.h"
#include "gui/picture.h"
#include "support/learner.h"
#include "support/testapp.h"
#include "support/windowroles.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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

// The last line the window announced, and that a screen reader sees it as a notification.
QString announced(QWidget *window)
{
    Announcer *announcer = Announcer::of(*window);
    if (!announcer)
        return QString();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(announcer);
    if (!face || face->role() != QAccessible::Notification)
        return QStringLiteral("(not a notification)");
    return face->text(QAccessible::Name);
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

// The field says the item when it gets the focus, and the window announces it, also when the
// next item comes to a field that already has the focus.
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
        QCOMPARE(announced(window), said);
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
    // Start writes the chosen subject's wording into the text and goes to the first gap, which
    // may have the focus already: the window says where it is.
    QTest::mouseClick(startButtonOf(window), Qt::LeftButton);
    QCOMPARE(announced(window), accessibleDescription(gaps.front()));
    sayTheirSurroundings(" after Start");
}

void TestAccessibility::correctedAnswerAnnounced_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("heard"); // empty: the question, nothing changed
    QTest::newRow("full stop and capital") << "abc"
                                           << "Abc.";
    QTest::newRow("full stop") << "Abc"
                               << "Abc.";
    QTest::newRow("capital") << "abc."
                             << "Abc.";
    QTest::newRow("nothing to correct") << "Abc." << QString();
}

void TestAccessibility::correctedAnswerAnnounced()
{
    QFETCH(QString, typed);
    QFETCH(QString, heard);
    TestApp app;
    auto *window = qobject_cast<DrillWindow *>(app.openWithRun(2));
    QVERIFY(window);
    const QString question = accessibleDescription(window->answerLine());
    window->answerLine()->setText(typed);
    QTest::keyClick(window->answerLine(), Qt::Key_Return);
    QCOMPARE(window->answerLine()->text(), heard.isEmpty() ? typed : heard);
    QCOMPARE(announced(window), heard.isEmpty() ? question : heard);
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
