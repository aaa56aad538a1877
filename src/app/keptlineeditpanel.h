#pragma once

class QPainter;
class QProxyStyle;
class QStyleOption;
class QWidget;

namespace virbo {

// A line edit's panel, its fill and the base style's frame (antialiased rounded outlines,
// drawn anew at every key and caret blink), from a picture kept by everything it is drawn from:
// the field's state (enabled, focused, read-only...), its palette, size and pixel ratio. Kept
// with its fill, the frame is drawn on it in the picture as on the screen, to the same pixels.
// False where it cannot be kept.
bool drawKeptLineEditPanel(const QProxyStyle &style, const QStyleOption *option, QPainter *painter,
                           const QWidget *widget);

} // namespace virbo
