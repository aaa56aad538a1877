#include "keptlineeditpanel.h"

#include "keptdrawing.h"

#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace virbo {

bool drawKeptLineEditPanel(const QProxyStyle &style, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame || !painter)
        return false;
    return drawKept(*painter, *frame, u'F',
                    {quint32(frame->lineWidth), quint32(frame->midLineWidth),
                     quint32(frame->features), quint32(frame->frameShape)},
                    [&](QPainter &target) {
                        style.QProxyStyle::drawPrimitive(QStyle::PE_PanelLineEdit, frame, &target,
                                                         widget);
                    });
}

} // namespace virbo
