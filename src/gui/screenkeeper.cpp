#include "screenkeeper.h"

#include "centreonscreen.h"
#include "core/guard.h"
#include "core/onscreen.h"
#include "toolkit.h"
#include "windowlife.h"

#include <QApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

namespace virbo {

ScreenKeeper::ScreenKeeper(Toolkit &tools) : toolkit(tools)
{
    later.setSingleShot(true);
    later.setInterval(0);
    connect(&later, &QTimer::timeout, this, [this] { guarded([&] { keepAllOnScreen(); }); });
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenKeeper::watchScreen);
    connect(qApp, &QGuiApplication::screenRemoved, &later, qOverload<>(&QTimer::start));
}

void ScreenKeeper::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::availableGeometryChanged, &later, qOverload<>(&QTimer::start));
}

void ScreenKeeper::watch(QWidget &window)
{
    if (QWindow *handle = window.windowHandle())
        connect(handle, &QWindow::screenChanged, &later, qOverload<>(&QTimer::start));
}

void ScreenKeeper::keepAllOnScreen()
{
    // The windows first, then each message box: over a window that moved it is centred on it
    // again, as it was shown. Where the box stands is not to be trusted then: the window
    // manager may have moved it too, or Qt not yet heard where to.
    QSet<const QWidget *> moved;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (!window->parentWidget() && keepOnScreen(*window, nullptr))
            moved.insert(window);
    for (QWidget *window : windows)
        if (const QWidget *parent = window->parentWidget())
            keepOnScreen(*window, moved.contains(parent->window()) ? parent->window() : nullptr);
}

bool ScreenKeeper::keepOnScreen(QWidget &window, const QWidget *centreOn)
{
    if (!WindowLife::isOpen(window))
        return false;
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    const QRect area = toolkit.availableArea(window);
    if (area.isEmpty())
        return false;
    const QRect frame = window.frameGeometry();
    QRect wanted = frame;
    if (centreOn)
        wanted.moveCenter(centreOn->frameGeometry().center());
    const QRect wasCentredIn = centredIn(window);
    const QPoint to = placeOnScreen(wanted, wasCentredIn, area, !wasCentredIn.isEmpty());
    if (to != frame.topLeft())
        window.move(to);
    if (!wasCentredIn.isEmpty())
        noteCentred(window, area);
    return to != frame.topLeft();
}

} // namespace virbo
