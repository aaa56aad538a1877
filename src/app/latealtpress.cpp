#include "latealtpress.h"

#include <QApplication>
#include <QKeyEvent>

namespace virbo {

namespace {
class LateAltPress : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool altShortcutTaken = false;
};

bool isAlt(const QEvent *event)
{
    return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Alt;
}

bool LateAltPress::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        const QKeySequence &keys = static_cast<QShortcutEvent *>(event)->key();
        if (!keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier))
            altShortcutTaken = true;
        return false;
    }
    case QEvent::ShortcutOverride:
        // The override comes as the key does, not held back: Alt pressed anew.
        if (event->spontaneous() && isAlt(event))
            altShortcutTaken = false;
        return false;
    case QEvent::KeyRelease:
        if (isAlt(event))
            altShortcutTaken = false;
        return false;
    case QEvent::KeyPress:
        if (!altShortcutTaken || event->spontaneous() || !isAlt(event))
            return false;
        altShortcutTaken = false;
        return true;
    default:
        return false;
    }
}
} // namespace

void dropLateAltPresses()
{
    qApp->installEventFilter(new LateAltPress(qApp));
}

} // namespace virbo
