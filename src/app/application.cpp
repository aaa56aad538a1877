#include "application.h"

#include <QList>
#include <QMutex>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace virbo {

namespace {
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: what it holds lives here, for the start only. Qt's
// threads (the X event reader) may log while the main thread does.
QMutex heldLock;
QList<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;

// What Qt's platform plugins say when their server cannot be reached (xcb, Wayland).
bool saysNoDisplay(const QString &text)
{
    return text.contains(QLatin1String("could not connect to display")) ||
           text.contains(QLatin1String("Failed to create wl_display"));
}

bool heldSayNoDisplay()
{
    const QMutexLocker lock(&heldLock);
    return std::any_of(heldMessages.cbegin(), heldMessages.cend(),
                       [](const HeldMessage &held) { return saysNoDisplay(held.text); });
}

void replay()
{
    const QMutexLocker lock(&heldLock);
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        passOn(held.type, context, held.text);
    }
    heldMessages.clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        const QMutexLocker lock(&heldLock);
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    if (!heldSayNoDisplay()) {
        // Another reason (a platform plugin missing): Qt's own words, and its abort.
        replay();
        passOn(type, context, text);
        return;
    }
    std::fputs("virbo: no display could be opened; start it in a desktop session\n", stderr);
    std::fflush(stderr);
    // Nothing was shown and nothing is to be saved: no clean-up of a half-made application.
    std::_Exit(2);
}
} // namespace

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv)
{
    passOn = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    replay();
    return app;
}

} // namespace virbo
