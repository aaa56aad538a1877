#include "keepabove.h"

#include <QApplication>
#include <QEvent>

namespace virbo {

void KeepAbove::keep(QWidget *window)
{
    if (!kept)
        qApp->installEventFilter(this);
    kept = window;
}

bool KeepAbove::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::WindowActivate || watched == kept || !watched->isWidgetType())
        return false;
    if (!kept) {
        qApp->removeEventFilter(this);
        return false;
    }
    if (kept->isVisible() && static_cast<QWidget *>(watched)->isWindow())
        kept->raise();
    return false;
}

} // namespace virbo
