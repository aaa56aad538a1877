#pragma once

#include <QAccessibleInterface>

namespace virbo {

// An accessible interface that answers every question as Qt's own interface of the same object
// does. Qt keeps the classes of its widget interfaces to itself, so an interface that changes
// one answer wraps Qt's and overrides only that one.
class AccessibleDelegate : public QAccessibleInterface
{
public:
    // Qt's own interface of `object`; null where Qt has none.
    static QAccessibleInterface *qtInterfaceOf(QObject *object);
    // Whether Qt's own interface is being asked for: a factory that wraps it declines then.
    static bool askingQt();

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

protected:
    // `qt` is Qt's own interface of the object (`own`); it stays Qt's, in Qt's cache.
    explicit AccessibleDelegate(QAccessibleInterface &qt) : own(qt) {}
    QAccessibleInterface &own;
};

} // namespace virbo
