#include "fieldaccessible.h"

#include <QLineEdit>
#include <QLocale>

namespace virbo {

FieldAccessible::FieldAccessible(QLineEdit &lineEdit, QAccessibleInterface &qt,
                                 QAccessibleTextInterface &qtTextInterface,
                                 QAccessibleEditableTextInterface &qtEditingInterface)
    : AccessibleDelegate(qt), field(lineEdit), qtText(qtTextInterface),
      qtEditing(qtEditingInterface)
{}

namespace {
QString noText(int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = 0;
    return QString();
}
} // namespace

bool FieldAccessible::blank() const
{
    return field.text() == QLatin1String(" ");
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value && blank())
        return QString();
    return AccessibleDelegate::text(t);
}

void *FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return AccessibleDelegate::interface_cast(type);
}

QString FieldAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    if (!field.testAttribute(Qt::WA_SetLocale))
        return QString();
    return QStringLiteral("language:%1;").arg(field.locale().bcp47Name());
}

int FieldAccessible::characterCount() const
{
    return blank() ? 0 : qtText.characterCount();
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    return blank() ? QString() : qtText.text(startOffset, endOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int *startOffset, int *endOffset) const
{
    return blank() ? noText(startOffset, endOffset)
                   : qtText.textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return blank() ? noText(startOffset, endOffset)
                   : qtText.textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int *startOffset, int *endOffset) const
{
    return blank() ? noText(startOffset, endOffset)
                   : qtText.textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int FieldAccessible::cursorPosition() const
{
    return blank() ? 0 : qtText.cursorPosition();
}

void FieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    if (blank())
        noText(startOffset, endOffset);
    else
        qtText.selection(selectionIndex, startOffset, endOffset);
}

int FieldAccessible::selectionCount() const
{
    return blank() ? 0 : qtText.selectionCount();
}

QRect FieldAccessible::characterRect(int offset) const
{
    return qtText.characterRect(offset);
}

int FieldAccessible::offsetAtPoint(const QPoint &point) const
{
    return blank() ? 0 : qtText.offsetAtPoint(point);
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    qtText.addSelection(startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    qtText.removeSelection(selectionIndex);
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    qtText.setSelection(selectionIndex, startOffset, endOffset);
}

void FieldAccessible::setCursorPosition(int position)
{
    qtText.setCursorPosition(position);
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    qtText.scrollToSubstring(startIndex, endIndex);
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    qtEditing.deleteText(startOffset, endOffset);
}

void FieldAccessible::insertText(int offset, const QString &text)
{
    qtEditing.insertText(offset, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    qtEditing.replaceText(startOffset, endOffset, text);
}

} // namespace virbo
