#include "accessiblefactory.h"

#include "fieldaccessible.h"
#include "keychart.h"
#include "keychartaccessible.h"
#include "picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace virbo {

namespace {
// On Linux Qt names a combo box by its value and leaves the name to a label beside it; the
// subject box has none on show, so it says its own accessible name.
class NamedComboAccessible : public AccessibleDelegate
{
public:
    NamedComboAccessible(QComboBox &box, QAccessibleInterface &qt)
        : AccessibleDelegate(qt), combo(box)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !combo.accessibleName().isEmpty())
            return combo.accessibleName();
        return AccessibleDelegate::text(t);
    }

private:
    QComboBox &combo;
};

// A picture that takes a click by keyboard too is a button to a screen reader; it may become
// one after Qt first asked for it, so the role is read each time.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(Picture &shown) : QAccessibleWidget(&shown), picture(shown) {}

    QAccessible::Role role() const override
    {
        return picture.pressable() ? QAccessible::Button : QAccessibleWidget::role();
    }

private:
    Picture &picture;
};

QAccessibleInterface *fieldFor(QLineEdit &field)
{
    QAccessibleInterface *qt = AccessibleDelegate::qtInterfaceOf(&field);
    if (!qt || !qt->textInterface() || !qt->editableTextInterface())
        return nullptr;
    return new FieldAccessible(field, *qt, *qt->textInterface(), *qt->editableTextInterface());
}

QAccessibleInterface *comboFor(QComboBox &combo)
{
    QAccessibleInterface *qt = AccessibleDelegate::qtInterfaceOf(&combo);
    return qt ? new NamedComboAccessible(combo, *qt) : nullptr;
}

QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (AccessibleDelegate::askingQt())
        return nullptr;
    // By the class that Qt's own factory knows by name, at the step where Qt asks for it.
    if (className == QLatin1String("QLineEdit"))
        if (auto *field = qobject_cast<QLineEdit *>(object))
            return fieldFor(*field);
    if (className == QLatin1String("QComboBox"))
        if (auto *combo = qobject_cast<QComboBox *>(object))
            return comboFor(*combo);
    if (auto *chart = qobject_cast<KeyChart *>(object))
        return new KeyChartAccessible(*chart);
    if (auto *picture = qobject_cast<Picture *>(object))
        return new PictureAccessible(*picture);
    return nullptr;
}
} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    (void)installed;
}

} // namespace virbo
