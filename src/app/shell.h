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

class Alap;
class Hatter;
class Sobre;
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
    void backToMenu(QWidget *from) override;
    void endProgram() override;

    Hatter *background() const { return hatter.get(); }
    Alap *menu() const;
    Sobre *about() const;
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
    std::unique_ptr<Hatter> hatter;
    QPointer<QWidget> alap;
    QPointer<QWidget> sobre;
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
