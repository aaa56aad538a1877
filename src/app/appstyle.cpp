#include "appstyle.h"

#include "keptdrawing.h"
#include "keptlineeditpanel.h"

#include <QStyleOptionButton>

namespace virbo {

// By name: a proxy with no base takes the platform's default style.
AppStyle::AppStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                             const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return {};
#ifdef Q_OS_WIN
    // On Windows, Fusion asks the shell for these, which wine cannot give (Qt warns of it):
    // the pictures Fusion draws on Linux.
    if (icon == SP_MessageBoxInformation || icon == SP_MessageBoxWarning ||
        icon == SP_MessageBoxCritical || icon == SP_MessageBoxQuestion)
        return QIcon(standardPixmap(icon, option, widget));
#endif
    return QProxyStyle::standardIcon(icon, option, widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                             QPainter *painter, const QWidget *widget) const
{
    if (element == PE_PanelButtonCommand && drawKeptPanel(option, painter, widget))
        return;
    if (element == PE_PanelLineEdit && drawKeptLineEditPanel(*this, option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The default style keeps a drawn button panel by the identity of its palette, and every
// control on a coloured form has a palette of its own, so each panel was drawn anew. Kept
// here by the colours themselves, a panel is drawn once for all buttons of its size and state.
bool AppStyle::drawKeptPanel(const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || (button->features & QStyleOptionButton::Flat))
        return false;
    return drawKept(*painter, *button, u'P', {quint32(button->features)}, [&](QPainter &target) {
        QProxyStyle::drawPrimitive(PE_PanelButtonCommand, button, &target, widget);
    });
}

} // namespace virbo
