#include "shell.h"

#include "aboutbox.h"
#include "backgroundwindow.h"
#include "core/appstate.h"
#include "exercises/drill/gui/drillwindow.h"
#include "exercises/ex1/gui/ex1window.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "exercises/gapfill/gui/ex6window.h"
#include "gui/inbrowser.h"
#include "menuwindow.h"
#include "quitprogram.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#if QT_CONFIG(xcb)
#include "x11transient.h"
#endif

namespace virbo {

namespace {
// On Wayland a client cannot stack its own windows, and some X window managers (XWayland's)
// ignore the stacking hints: only a parent relation keeps the background behind the others
// there, and the parent must be on screen before them. On Windows a window shown after the
// menu takes the keyboard from it, as a window manager gives a new window the focus.
bool backgroundFirst()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("wayland") || platform == QLatin1String("xcb") ||
           platform == QLatin1String("windows");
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
    for (QWidget *window : {menuWindow.data(), aboutBox.data(), exercise.data()})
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

MenuWindow *Shell::menu() const
{
    return static_cast<MenuWindow *>(ifOpen(menuWindow));
}

AboutBox *Shell::about() const
{
    return static_cast<AboutBox *>(ifOpen(aboutBox));
}

QWidget *Shell::exerciseWindow() const
{
    return ifOpen(exercise);
}

void Shell::openMenu()
{
    if (!menu()) {
        if (backgroundFirst() && !(backgroundWindow && backgroundWindow->isVisible()))
            showBackground();
        menuWindow = new MenuWindow(state, toolkit, *this);
        showAboveBackground(menuWindow);
    }
    menuWindow->raise();
    menuWindow->activateWindow();
}

void Shell::showBackground()
{
    // In a web page the page is the backdrop: a window behind the others would come to the
    // front at a click and hide them.
    if (ended || inBrowser())
        return;
    if (!backgroundWindow)
        backgroundWindow = std::make_unique<BackgroundWindow>();
    backgroundWindow->showMaximized();
    backgroundWindow->lower();
}

void Shell::openAbout()
{
    if (!about()) {
        aboutBox = new AboutBox(toolkit);
        showAboveBackground(aboutBox);
        if (inBrowser())
            aboutAbove.keep(aboutBox);
    }
    aboutBox->raise();
    aboutBox->activateWindow();
}

QWidget *Shell::createExercise(int number)
{
    switch (number) {
    case 1:
        return new Ex1Window(state, toolkit, *this);
    case 2:
    case 3:
    case 4:
        return new DrillWindow(number, state, toolkit, *this);
    case 5:
        return new Ex5Window(state, toolkit, *this);
    case 6:
        return new Ex6Window(state, toolkit, *this);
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

void Shell::backToMenu(QWidget *from, int exerciseLeft)
{
    openMenu();
    // Back where the learner set out from, rather than at the first exercise.
    if (QPushButton *button = menu() ? menu()->exerciseButton(exerciseLeft) : nullptr)
        button->setFocus();
    release(from);
}

void Shell::endProgram()
{
    ended = true;
    if (backgroundWindow)
        backgroundWindow->close();
    for (QWidget *window : {menuWindow.data(), aboutBox.data(), exercise.data()})
        release(window);
    quitProgram();
}

void Shell::showAboveBackground(QWidget *window)
{
    const bool aboveBackground = backgroundWindow && backgroundWindow->isVisible();
    if (aboveBackground) {
        window->winId();
        window->windowHandle()->setTransientParent(backgroundWindow->windowHandle());
    }
    // Not show(): in a web page that makes every plain window fill the page. Elsewhere the
    // two are the same.
    window->setVisible(true);
#if QT_CONFIG(xcb)
    // Qt writes the relation on X only for dialogs and the like, not for plain windows.
    if (aboveBackground)
        setX11TransientFor(*window, *backgroundWindow);
#endif
    screenKeeper.watch(*window);
}

void Shell::release(QWidget *window)
{
    if (!window)
        return;
    // Forget it at once: a closed window is deleted later, and must not be taken for open.
    for (QPointer<QWidget> *slot : {&menuWindow, &aboutBox, &exercise})
        if (*slot == window)
            *slot = nullptr;
    window->close();
}

} // namespace virbo
