// How long checking an answer takes in each exercise, from Enter to the verdict, offscreen:
// a right answer, a wrong one, and a pasted megabyte. Prints one table with the targets.
#include "exercises/ex1/gui/ex1window.h"
#include "gui/exercisewindow.h"
#include "support/learner.h"
#include "support/testapp.h"
#include "support/windowroles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <optional>

using namespace virbo;

namespace virbo {
namespace {
struct Case
{
    const char *name;
    int exercise;
};

const Case cases[] = {{"1 (-val/-vel)", 1},       {"2 (Kivel? Mivel?)", 2}, {"3 (verb forms)", 3},
                      {"4 (reported speech)", 4}, {"5 (verb gaps)", 5},     {"6 (noun gaps)", 6}};
constexpr int rounds = 200;

// The median, or nothing when a single round could not be measured.
std::optional<double> median(QList<std::optional<double>> values)
{
    if (values.isEmpty() || std::count(values.begin(), values.end(), std::nullopt) > 0)
        return std::nullopt;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString shown(std::optional<double> ms)
{
    return ms ? QString::asprintf("%9.3f ms", *ms) : QStringLiteral("   missing");
}

class Bench
{
public:
    explicit Bench(int exercise) : window(app.open<ExerciseWindow>(exercise))
    {
        // Without the focus no answer field is found, and every figure shows as missing.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
        startRun();
    }

    // Ms from Enter until the verdict, with `typed` in the field (the right answer if empty);
    // nothing when there was no answer field to type into.
    std::optional<double> check(const QString &typed)
    {
        // A run that has ended starts again, as the learner would press Restart.
        startRun();
        const std::optional<QString> answer = askSolution(window, app.toolkit);
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!answer || !field)
            return std::nullopt;
        const QString text = typed.isEmpty() ? *answer : typed;
        if (auto *one = qobject_cast<Ex1Window *>(window))
            one->endingField()->clear();
        field->setText(text);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(field, Qt::Key_Return);
        return clock.nsecsElapsed() / 1e6;
    }

private:
    void startRun()
    {
        if (QPushButton *start = startButtonOf(window); start->isEnabled())
            QTest::mouseClick(start, Qt::LeftButton);
    }

    TestApp app;
    ExerciseWindow *window;
};
} // namespace
} // namespace virbo

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    initTestFonts();
    const QString megabyte(1 << 20, QLatin1Char('a'));
    // A one-line field keeps the first 32767 characters of what is pasted.
    std::printf("%-22s %12s %12s %14s\n", "checking an answer", "right", "wrong", "1 MB pasted");
    bool met = true;
    for (const Case &c : cases) {
        Bench bench(c.exercise);
        QList<std::optional<double>> right, wrong, huge;
        for (int i = 0; i < rounds; ++i) {
            right.append(bench.check(QString()));
            wrong.append(bench.check(QStringLiteral("x")));
            if (i % 10 == 0)
                huge.append(bench.check(megabyte));
        }
        const auto r = median(right), w = median(wrong), h = median(huge);
        const bool ok = r && w && h && *r <= 1 && *w <= 1 && *h <= 50;
        met = met && ok;
        std::printf("%-22s %12s %12s %14s  %s\n", c.name, qPrintable(shown(r)),
                    qPrintable(shown(w)), qPrintable(shown(h)),
                    ok ? "met (<= 1 ms, <= 50 ms)" : "NOT met (<= 1 ms, <= 50 ms)");
    }
    return met ? 0 : 1;
}
