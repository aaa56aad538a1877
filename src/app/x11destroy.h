#pragma once

#include <QAbstractNativeEventFilter>

namespace virbo {

// Another X client may destroy one of the program's windows (a window tool's "close"). For the
// program that window has closed, so the last one closed still ends the program. Other
// window systems never send such an event, and the filter does nothing there.
class X11DestroyWatch : public QAbstractNativeEventFilter
{
public:
    X11DestroyWatch();
    ~X11DestroyWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};

} // namespace virbo
