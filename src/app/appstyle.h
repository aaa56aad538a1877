#pragma once

#include <QProxyStyle>

namespace virbo {

// The default style with no picture for a menu bar's overflow button, which the fixed
// layouts never show: loading that picture alone loads every image-format plugin.
class AppStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace virbo
