#include "keptlineeditpanel.h"

#include "keptdrawing.h"

#include <QProxyStyle>
#include <QStyleOptionFrame>

namespace virbo {

namespace {
// The one colour a field stands on: its own background where it fills it, else that of the
// nearest parent that fills its own; none where that is not one plain colour.
QColor groundOf(const QWidget *widget)
{
    for (const QWidget *under = widget; under; under = under->parentWidget())
        if (under->autoFillBackground() || under->isWindow()) {
            const QBrush &brush = under->palette().brush(under->backgroundRole());
            return brush.style() == Qt::SolidPattern ? brush.color() : QColor();
        }
    return {};
}
} // namespace

bool drawKeptLineEditPanel(const QProxyStyle &style, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    const QColor ground = groundOf(widget);
    if (!frame || !painter || !ground.isValid())
        return false;
    return drawKept(
        *painter, *frame, u'F',
        {quint32(frame->lineWidth), quint32(frame->midLineWidth), quint32(frame->features),
         quint32(frame->frameShape)},
        [&](QPainter &target) {
            style.QProxyStyle::drawPrimitive(QStyle::PE_PanelLineEdit, frame, &target, widget);
        },
        ground);
}

} // namespace virbo
