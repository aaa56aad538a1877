#include "backgroundwindow.h"

#include "gui/artwork.h"
#include "gui/controls.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace virbo {

namespace {
const QColor background(0xE0, 0xE0, 0xE0);

#if QT_CONFIG(xcb)

// Gives the window a background pixel, which the X server paints on every exposure.
bool setServerBackground(WId window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_alloc_color_reply_t *colour = xcb_alloc_color_reply(
        connection,
        xcb_alloc_color(connection, screen->default_colormap, background.red() * 257,
                        background.green() * 257, background.blue() * 257),
        nullptr);
    if (!colour)
        return false;
    const uint32_t pixel = colour->pixel;
    std::free(colour);
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
    return true;
}
#endif
} // namespace

BackgroundWindow::BackgroundWindow()
{
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   V I R B O  !"));
    // Behind every other window, whatever the learner clicks.
    setWindowFlag(Qt::WindowStaysOnBottomHint);
    setWindowIcon(applicationIcon());
    setFormBackground(this, background);
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        serverPaints = setServerBackground(winId());
        if (serverPaints)
            windowHandle()->installEventFilter(this);
    }
#endif
}

bool BackgroundWindow::event(QEvent *event)
{
    // Painting would first size the window's buffer to the whole screen.
    if (serverPaints && event->type() == QEvent::UpdateRequest)
        return true;
    return QWidget::event(event);
}

bool BackgroundWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != windowHandle() || event->type() != QEvent::Expose)
        return false;
    // What the widget's own expose handling does, short of painting.
    setAttribute(Qt::WA_Mapped, windowHandle()->isExposed());
    return true;
}

} // namespace virbo
