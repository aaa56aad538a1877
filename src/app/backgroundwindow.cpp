#include "backgroundwindow.h"

#include "gui/artwork.h"
#include "gui/controls.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <bit>
#include <cstdlib>
#include <optional>
#endif

namespace virbo {

namespace {
const QColor background(0xE0, 0xE0, 0xE0);

#if QT_CONFIG(xcb)

// One channel of a true-colour pixel: the server's map for it is an even ramp from black to
// full, and it answers a colour with the entry nearest to it.
uint32_t channelBits(uint32_t mask, int value)
{
    const int shift = std::countr_zero(mask);
    const uint32_t full = mask >> shift;
    return uint32_t((value * full + 127) / 255) << shift;
}

// The pixel the server would allocate for the colour, where the screen is true colour (every
// screen of today): worked out here, so that no reply is waited for before the menu can map.
std::optional<uint32_t> trueColourPixel(const xcb_screen_t &screen, const QColor &colour)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t &visual = *visuals.data;
            if (visual.visual_id != screen.root_visual)
                continue;
            if (visual._class != XCB_VISUAL_CLASS_TRUE_COLOR || !visual.red_mask ||
                !visual.green_mask || !visual.blue_mask)
                return std::nullopt;
            return channelBits(visual.red_mask, colour.red()) |
                   channelBits(visual.green_mask, colour.green()) |
                   channelBits(visual.blue_mask, colour.blue());
        }
    }
    return std::nullopt;
}

std::optional<uint32_t> allocatedPixel(xcb_connection_t *connection, const xcb_screen_t &screen,
                                       const QColor &colour)
{
    xcb_alloc_color_reply_t *allocated = xcb_alloc_color_reply(
        connection,
        xcb_alloc_color(connection, screen.default_colormap, colour.red() * 257,
                        colour.green() * 257, colour.blue() * 257),
        nullptr);
    if (!allocated)
        return std::nullopt;
    const uint32_t pixel = allocated->pixel;
    std::free(allocated);
    return pixel;
}

// Gives the window a background pixel, which the X server paints on every exposure.
bool setServerBackground(WId window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    std::optional<uint32_t> pixel = trueColourPixel(*screen, background);
    if (!pixel)
        pixel = allocatedPixel(connection, *screen, background);
    if (!pixel)
        return false;
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &*pixel);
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
