// One step of the program, offscreen, for an instruction count: `bench/cost.py` runs it under
// callgrind, which counts only inside measuredStep. Each step is done once before, so that what
// is loaded or kept at first use is not counted.
// Usage: virbo_bench_cost key|return|open5|open6
#include "app/appstyle.h"
#include "gui/exercisewindow.h"
#include "support/learner.h"
#include "support/testapp.h"
#include "support/windowroles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <functional>

using namespace virbo;

namespace {
// Every posted event handled, the repaint among them, before the count stops.
[[gnu::noinline]] void measuredStep(const std::function<void()> &step)
{
    step();
    QApplication::processEvents();
}

QLineEdit *startedAnswerField(TestApp &app, int exercise)
{
    auto *window = app.open<ExerciseWindow>(exercise);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    if (QPushButton *start = startButtonOf(window); start && start->isEnabled())
        QTest::mouseClick(start, Qt::LeftButton);
    QApplication::processEvents();
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

void openAgain(TestApp &app, int exercise)
{
    const auto open = [&] {
        app.shell.goToExercise(exercise, nullptr);
        QApplication::processEvents();
    };
    // Opened, then another window, so that the measured open replaces a window as a go-to does.
    open();
    app.shell.goToExercise(1, nullptr);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    measuredStep(open);
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The program's own style, as main sets it: its drawing is much of what is counted.
    QApplication::setStyle(new AppStyle);
    initTestFonts();
    const QByteArray step = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    TestApp app;
    if (step == "key" || step == "return") {
        QLineEdit *field = startedAnswerField(app, 2);
        if (!field)
            return 1;
        if (step == "key") {
            QTest::keyClick(field, Qt::Key_A);
            measuredStep([&] { QTest::keyClick(field, Qt::Key_B); });
            return 0;
        }
        const auto answer = [&] {
            field->setText(askSolution(field->window(), app.toolkit).value_or(QString()));
            return field->text();
        };
        answer();
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
        answer();
        measuredStep([&] { QTest::keyClick(field, Qt::Key_Return); });
        return 0;
    }
    if (step == "open5" || step == "open6") {
        openAgain(app, step == "open5" ? 5 : 6);
        return 0;
    }
    std::fprintf(stderr, "usage: virbo_bench_cost key|return|open5|open6\n");
    return 2;
}
