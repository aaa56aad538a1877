#include "centreonscreen.h"

#include "toolkit.h"

#include <QVariant>
#include <QWidget>

namespace virbo {

namespace {
// Kept on the window itself, so that the note goes with it.
constexpr char centredArea[] = "virboCentredIn";
constexpr char centredPlace[] = "virboCentredAt";
} // namespace

// The whole primary screen, panels included: a window opens in the same place on every
// desktop, whatever panels it has. The usable area counts only once a screen changes, when
// ScreenKeeper moves back onto it a window that a panel or the edge would now cut.
void centreOnScreen(QWidget &window, Toolkit &toolkit)
{
    const QSize screen = toolkit.screenSize();
    window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
    noteCentred(window, QRect(QPoint(0, 0), screen));
}

void noteCentred(QWidget &window, const QRect &area)
{
    window.setProperty(centredArea, area);
    window.setProperty(centredPlace, window.pos());
}

QRect centredIn(const QWidget &window)
{
    const QVariant place = window.property(centredPlace);
    return place.isValid() && place.toPoint() == window.pos()
               ? window.property(centredArea).toRect()
               : QRect();
}

} // namespace virbo
