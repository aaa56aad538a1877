// How long a key typed into the drill window's transcript takes once a single 1 MB line has
// been pasted there, offscreen: from the key press until the window has been repainted.
#include "exercises/drill/gui/drillwindow.h"
#include "support/learner.h"
#include "support/testapp.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

using namespace virbo;

namespace virbo {
namespace {
constexpr int keys = 40;
constexpr double target = 16;

// Ms per key, each from its press until the repaint it caused is done.
QList<double> typeInto(QPlainTextEdit *transcript)
{
    QList<double> times;
    for (int i = 0; i < keys; ++i) {
        QElapsedTimer clock;
        clock.start();
        typeText(transcript, QStringLiteral("x"));
        QCoreApplication::processEvents();
        transcript->viewport()->repaint();
        times.append(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times;
}
} // namespace
} // namespace virbo

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    initTestFonts();
    TestApp app;
    auto *window = app.open<DrillWindow>(2);
    if (!window || !QTest::qWaitForWindowActive(window)) {
        std::printf("the drill window did not open\n");
        return 1;
    }
    QPlainTextEdit *transcript = window->transcript();
    transcript->setFocus();
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('a')));
    QTest::keyClick(transcript, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const qsizetype pasted = transcript->document()->characterCount();
    if (pasted < (1 << 20)) {
        std::printf("the paste did not reach the transcript (%lld characters)\n",
                    qlonglong(pasted));
        return 1;
    }

    const QList<double> times = typeInto(transcript);
    const double median = times.at(times.size() / 2), worst = times.last();
    const bool met = worst < target;
    std::printf("%-34s %9.3f ms median %9.3f ms worst  %s (< %.0f ms per key)\n",
                "typing after a 1 MB line pasted", median, worst, met ? "met" : "NOT met", target);
    return met ? 0 : 1;
}
