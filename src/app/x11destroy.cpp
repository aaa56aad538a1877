#include "x11destroy.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace virbo {

X11DestroyWatch::X11DestroyWatch()
{
    qApp->installNativeEventFilter(this);
}

X11DestroyWatch::~X11DestroyWatch()
{
    qApp->removeNativeEventFilter(this);
}

bool X11DestroyWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->internalWinId() != destroyed->window || !window->isVisible())
            continue;
        // Closed from the event loop, as a close box would: not inside Qt's own event handling.
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

} // namespace virbo
