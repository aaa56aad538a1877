#pragma once

#include <QColor>

class QWidget;

namespace virbo {

// What a control is drawn in when the windows show their own colours. When the learner has
// asked the system for high contrast, the control shows the system's colours instead, and a
// mark, where it has one, in the system's selection colours.
struct KeptColours
{
    enum class Mark { None, Always, WhenDisabled };

    // An invalid background leaves the control transparent, an invalid text colour or greyed
    // text colour the palette's.
    KeptColours(const QColor &backgroundColour, const QColor &textColour,
                Mark shownMark = Mark::None, const QColor &greyedTextColour = QColor())
        : background(backgroundColour), text(textColour), greyedText(greyedTextColour),
          mark(shownMark)
    {}
    KeptColours() = default;

    // The background of a window or area, not of a control.
    static KeptColours window(const QColor &background)
    {
        KeptColours colours(background, QColor());
        colours.windowOnly = true;
        return colours;
    }

    QColor background;
    QColor text;
    QColor greyedText;
    Mark mark = Mark::None;
    bool windowOnly = false;
};

// Draws the control in these colours in the windows' own look, and keeps them for a change of
// look.
void keepColours(QWidget *widget, const KeptColours &colours);

// Whether the windows are drawn in the system's high-contrast colours.
bool highContrastLook();

// Takes the look the system asks for now: the application's palette (the fixed light one, or
// the system's in high contrast) and every kept control's colours.
void takeSystemLook();

// Takes it now, and again after every change of the system's theme.
void followSystemLook();

} // namespace virbo
