#pragma once

#include "menuactions.h"

#include "gui/screenkeeper.h"
#include "gui/windowlife.h"
#include "keepabove.h"

#include <QPointer>
#include <QWidget>

#include <memory>

#if QT_CONFIG(xcb)
#include "x11destroy.h"
#endif

namespace virbo {

class MenuWindow;
class BackgroundWindow;
class AboutBox;
class Toolkit;
struct AppState;

// Opens and closes the windows: the menu, the background, the About box and the one open
// exercise window.
class Shell : public MenuActions
{
public:
    Shell(const AppState &state, Toolkit &toolkit);
    ~Shell() override;

    // Start-up: the menu is the only window the program opens by itself.
    void start() { openMenu(); }
    void openMenu();
    void showBackground() override;
    void openAbout() override;

    void goToExercise(int exercise, QWidget *from) override;
    void backToMenu(QWidget *from, int exerciseLeft) override;
    void endProgram() override;

    BackgroundWindow *background() const { return backgroundWindow.get(); }
    MenuWindow *menu() const;
    AboutBox *about() const;
    QWidget *exerciseWindow() const;
    bool hasEnded() const { return ended; }

private:
    QWidget *createExercise(int number);
    void release(QWidget *window);
    // Shows a window above the background, also where only a parent relation stacks
    // windows (Wayland, some X window managers).
    void showAboveBackground(QWidget *window);

    const AppState &state;
    Toolkit &toolkit;
    std::unique_ptr<BackgroundWindow> backgroundWindow;
    QPointer<QWidget> menuWindow;
    QPointer<QWidget> aboutBox;
    QPointer<QWidget> exercise;
    bool ended = false;
    // In a web page, where a click raises any window, the About box stays in front.
    KeepAbove aboutAbove;
    WindowLife life;
    ScreenKeeper screenKeeper{toolkit};
#if QT_CONFIG(xcb)
    X11DestroyWatch destroyWatch;
#endif
};

} // namespace virbo
