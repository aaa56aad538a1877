#pragma once

#include <QProxyStyle>

namespace virbo {

// Fusion on every platform: the fixed layouts are measured against it, and a platform's own
// style (windowsvista on Windows) draws other frames and margins. Message boxes show Fusion's
// own icons on Windows too, not the shell's. Two changes that do not show: no picture for a
// menu bar's overflow button, which the fixed layouts never show (loading that picture alone
// loads every image-format plugin), and button panels and line-edit frames kept as pictures.
class AppStyle : public QProxyStyle
{
public:
    AppStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    bool drawKeptPanel(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};

} // namespace virbo
