#pragma once

#include "accessibledelegate.h"

class QLineEdit;

namespace virbo {

// How a single-line field reads to a screen reader: as Qt's own interface, but with one run of
// text attributes over the whole text (Qt 6.4 answers an empty run, and Orca drops the text
// from the last run's start, so it read "sonk" for "sonka"), with the field's language when
// the program set its locale, and blank while the field holds only the lone space an item
// starts with, which a screen reader would otherwise read out as "space".
class FieldAccessible : public AccessibleDelegate,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    // Qt's own interface `qt` of `field`, with its text and editing interfaces.
    FieldAccessible(QLineEdit &field, QAccessibleInterface &qt, QAccessibleTextInterface &qtText,
                    QAccessibleEditableTextInterface &qtEditing);

    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Reading.
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int cursorPosition() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

    // Changing: as Qt does.
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void setCursorPosition(int position) override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // The field holds nothing but one space.
    bool blank() const;

    QLineEdit &field;
    QAccessibleTextInterface &qtText;
    QAccessibleEditableTextInterface &qtEditing;
};

} // namespace virbo
