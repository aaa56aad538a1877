#include "shell.h"

#include "alap.h"
#include "core/appstate.h"
#include "exercises/drill/gui/gyx2.h"
#include "exercises/ex1/gui/gyx1.h"
#include "exercises/gapfill/gui/gyx5.h"
#include "exercises/gapfill/gui/gyx6.h"
#include "gui/inbrowser.h"
#include "hatter.h"
#include "quitprogram.h"
#include "sobre.h"

#include <QApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include "x11transient.h"
#endif

namespace virbo {

namespace {
// On Wayland a client cannot stack its own windows, and some X window managers (XWayland's)
// ignore the stacking hints: only a parent relation keeps the background behind the others
// there, and the parent must be on screen before them.
bool onlyParentsStack()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("wayland") || platform == QLatin1String("xcb");
}
} // namespace

Shell::Shell(const AppState &appState, Toolkit &tools)
    : state(appState), toolkit(tools), life(quitProgram)
{
    // The windows above the background have it as their transient parent, and Qt leaves such
    // windows out when it looks for the last one closed; WindowLife counts them all.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

Shell::~Shell()
{
    for (QWidget *window : {alap.data(), sobre.data(), exercise.data()})
        delete window;
}

namespace {
// A window closed by its own button or close box is deleted later; until then it only
// looks alive.
QWidget *ifOpen(QWidget *window)
{
    return window && window->isVisible() ? window : nullptr;
}
} // namespace

Alap *Shell::menu() const
{
    return static_cast<Alap *>(ifOpen(alap));
}

Sobre *Shell::about() const
{
    return static_cast<Sobre *>(ifOpen(sobre));
}

QWidget *Shell::exerciseWindow() const
{
    return ifOpen(exercise);
}

void Shell::openMenu()
{
    if (!menu()) {
        if (onlyParentsStack() && !(hatter && hatter->isVisible()))
            showBackground();
        alap = new Alap(state, toolkit, *this);
        showAboveBackground(alap);
    }
    alap->raise();
    alap->activateWindow();
}

void Shell::showBackground()
{
    // In a web page the page is the backdrop: a window behind the others would come to the
    // front at a click and hide them.
    if (ended || inBrowser())
        return;
    if (!hatter)
        hatter = std::make_unique<Hatter>();
    hatter->showMaximized();
    hatter->lower();
}

void Shell::openAbout()
{
    if (!about()) {
        sobre = new Sobre(toolkit);
        showAboveBackground(sobre);
        if (inBrowser())
            aboutAbove.keep(sobre);
    }
    sobre->raise();
    sobre->activateWindow();
}

QWidget *Shell::createExercise(int number)
{
    switch (number) {
    case 1:
        return new Gyx1(state, toolkit, *this);
    case 2:
    case 3:
    case 4:
        return new Gyx2(number, state, toolkit, *this);
    case 5:
        return new Gyx5(state, toolkit, *this);
    case 6:
        return new Gyx6(state, toolkit, *this);
    default:
        return nullptr;
    }
}

void Shell::goToExercise(int number, QWidget *from)
{
    QWidget *opened = createExercise(number);
    if (!opened)
        return;
    QWidget *previous = exerciseWindow();
    exercise = opened;
    showAboveBackground(opened);
    opened->activateWindow();
    release(from);
    if (previous != from)
        release(previous);
}

void Shell::backToMenu(QWidget *from)
{
    openMenu();
    release(from);
}

void Shell::endProgram()
{
    ended = true;
    if (hatter)
        hatter->close();
    for (QWidget *window : {alap.data(), sobre.data(), exercise.data()})
        release(window);
    quitProgram();
}

void Shell::showAboveBackground(QWidget *window)
{
    const bool aboveBackground = hatter && hatter->isVisible();
    if (aboveBackground) {
        window->winId();
        window->windowHandle()->setTransientParent(hatter->windowHandle());
    }
    // Not show(): in a web page that makes every plain window fill the page. Elsewhere the
    // two are the same.
    window->setVisible(true);
#if QT_CONFIG(xcb)
    // Qt writes the relation on X only for dialogs and the like, not for plain windows.
    if (aboveBackground)
        setX11TransientFor(*window, *hatter);
#endif
    screenKeeper.watch(*window);
}

void Shell::release(QWidget *window)
{
    if (!window)
        return;
    // Forget it at once: a closed window is deleted later, and must not be taken for open.
    for (QPointer<QWidget> *slot : {&alap, &sobre, &exercise})
        if (*slot == window)
            *slot = nullptr;
    window->close();
}

} // namespace virbo
