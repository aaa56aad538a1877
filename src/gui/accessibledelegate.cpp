#include "accessibledelegate.h"

#include <QAccessible>

namespace virbo {

namespace {
bool asking = false;
} // namespace

QAccessibleInterface *AccessibleDelegate::qtInterfaceOf(QObject *object)
{
    // Qt asks the factories installed last first: while this flag is up, the program's decline,
    // and Qt's own factory makes the interface (and keeps it, deleting it with the object).
    if (asking)
        return nullptr;
    asking = true;
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    asking = false;
    return found;
}

bool AccessibleDelegate::askingQt()
{
    return asking;
}

bool AccessibleDelegate::isValid() const
{
    return own.isValid();
}

QObject *AccessibleDelegate::object() const
{
    return own.object();
}

QWindow *AccessibleDelegate::window() const
{
    return own.window();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleDelegate::relations(QAccessible::Relation match) const
{
    return own.relations(match);
}

QAccessibleInterface *AccessibleDelegate::focusChild() const
{
    return own.focusChild();
}

QAccessibleInterface *AccessibleDelegate::childAt(int x, int y) const
{
    return own.childAt(x, y);
}

QAccessibleInterface *AccessibleDelegate::parent() const
{
    return own.parent();
}

QAccessibleInterface *AccessibleDelegate::child(int index) const
{
    return own.child(index);
}

int AccessibleDelegate::childCount() const
{
    return own.childCount();
}

int AccessibleDelegate::indexOfChild(const QAccessibleInterface *child) const
{
    return own.indexOfChild(child);
}

QString AccessibleDelegate::text(QAccessible::Text t) const
{
    return own.text(t);
}

void AccessibleDelegate::setText(QAccessible::Text t, const QString &text)
{
    own.setText(t, text);
}

QRect AccessibleDelegate::rect() const
{
    return own.rect();
}

QAccessible::Role AccessibleDelegate::role() const
{
    return own.role();
}

QAccessible::State AccessibleDelegate::state() const
{
    return own.state();
}

QColor AccessibleDelegate::foregroundColor() const
{
    return own.foregroundColor();
}

QColor AccessibleDelegate::backgroundColor() const
{
    return own.backgroundColor();
}

void *AccessibleDelegate::interface_cast(QAccessible::InterfaceType type)
{
    return own.interface_cast(type);
}

} // namespace virbo
