#pragma once

#include <QColor>

#include <functional>
#include <initializer_list>

class QPainter;
class QStyleOption;

namespace virbo {

// Draws what `draw` paints for `option` from a picture kept in QPixmapCache under every input
// of the drawing: `kind`, the option's state, direction, size and palette, the device's pixel
// ratio and `extra`. Returns false, having drawn nothing, where a picture cannot stand for the
// drawing: a painter that turns, scales or shifts by part of a pixel, that is see-through or
// blends otherwise, or a brush that is not a plain colour.
// A valid `ground` is the colour the drawing stands on, drawn under it in the picture: blending
// a picture's see-through edges onto the screen rounds otherwise than drawing them there.
bool drawKept(QPainter &painter, const QStyleOption &option, char16_t kind,
              std::initializer_list<quint32> extra, const std::function<void(QPainter &)> &draw,
              const QColor &ground = QColor());

} // namespace virbo
