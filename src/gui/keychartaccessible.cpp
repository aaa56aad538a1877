#include "keychartaccessible.h"

#include "keychart.h"

#include <algorithm>

namespace virbo {

KeyChartAccessible::KeyChartAccessible(KeyChart &chart)
    : QAccessibleWidget(&chart, QAccessible::Notification)
{}

void *KeyChartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString KeyChartAccessible::rows() const
{
    return widget()->accessibleDescription();
}

QString KeyChartAccessible::text(int startOffset, int endOffset) const
{
    const QString all = rows();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int KeyChartAccessible::characterCount() const
{
    return int(rows().size());
}

QString KeyChartAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

QRect KeyChartAccessible::characterRect(int offset) const
{
    return offset >= 0 && offset < characterCount() ? rect() : QRect();
}

int KeyChartAccessible::offsetAtPoint(const QPoint &point) const
{
    return rect().contains(point) ? 0 : -1;
}

void KeyChartAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

} // namespace virbo
