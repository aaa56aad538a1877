#pragma once

#include "core/message.h"
#include "core/randomdraw.h"

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace virbo {

// The one seam to the platform. The program uses QtToolkit; tests inject a recording one.
class Toolkit : public RandomDraw
{
public:
    using Icon = MessageIcon;

    // Modal: returns when the learner has closed the box. A window that is closing shows
    // none, and the window is not deleted while its box is up (WindowLife).
    void messageBox(QWidget *parent, Icon icon, const QString &title, const QString &text);
    virtual void beep() = 0;
    // Puts a window into the topmost band or back into the normal one.
    virtual void setTopmost(QWidget *window, bool on) = 0;
    // In device-independent pixels.
    virtual QSize screenSize() = 0;
    // The usable part (without panels) of the screen the window is on, in device-independent
    // pixels; empty when there is no screen.
    virtual QRect availableArea(const QWidget &window) = 0;

protected:
    virtual void showMessageBox(QWidget *parent, Icon icon, const QString &title,
                                const QString &text) = 0;
};

} // namespace virbo
