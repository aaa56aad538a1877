#pragma once

#include <QAccessibleWidget>

namespace virbo {

class KeyChart;

// The key chart to a screen reader: a notification, said when the chart appears, whose text is
// the chart's rows as they are spoken (each letter with its key by name), so that a screen
// reader's review finds them though the chart never takes the focus.
class KeyChartAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit KeyChartAccessible(KeyChart &chart);

    void *interface_cast(QAccessible::InterfaceType type) override;

    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    // Each character lies somewhere in the chart: the whole chart is its place.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    // Nothing to select and no caret: the chart is only read.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QString rows() const;
};

} // namespace virbo
