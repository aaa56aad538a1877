#include "app/aboutbox.h"
#include "app/menuwindow.h"
#include "support/testapp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace virbo;

// Every fixed text must fit its control with the fonts the program maps its layout fonts to.
class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void fits_data();
    void fits();
};

namespace {
QString clipped(const QWidget *control)
{
    const QFontMetrics metrics(control->font());
    const QString name = control->window()->objectName() + "/" + control->objectName();
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(text) + 8 > button->width() ||
            metrics.height() > button->height())
            return name + ": \"" + text + "\"";
    } else if (auto *label = qobject_cast<const QLabel *>(control)) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(room, flags, label->text());
        if (!label->text().isEmpty() &&
            (needed.width() > room.width() || needed.height() > room.height()))
            return QStringLiteral("%1: \"%2\" needs %3x%4 in %5x%6")
                .arg(name, label->text())
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
    } else if (auto *field = qobject_cast<const QLineEdit *>(control)) {
        // A frame and a small inner margin on each side.
        if (metrics.horizontalAdvance(field->text()) + 6 > field->width() ||
            metrics.height() > field->height())
            return name + ": \"" + field->text() + "\"";
    }
    return {};
}

// A control that a sibling above it hides whole shows none of its text.
bool covered(const QWidget *control)
{
    const QObjectList &siblings = control->parent()->children();
    for (qsizetype i = siblings.indexOf(control) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (above && !above->isHidden() && above->geometry().contains(control->geometry()))
            return true;
    }
    return false;
}

QStringList clippedIn(const QWidget *window)
{
    QStringList found;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (QString problem = clipped(control); !problem.isEmpty() && !covered(control))
            found.append(problem);
    return found;
}
} // namespace

void TestTextFit::fits_data()
{
    addWindowRows();
}

void TestTextFit::fits()
{
    QFETCH(int, window);
    TestApp app;
    QWidget *shown = app.openWindow(window);
    QVERIFY(shown);
    // Run again at twice the scale: the whole layout scales as one, texts included.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    QCOMPARE(shown->devicePixelRatioF(), scale);
    const QStringList problems = clippedIn(shown);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
