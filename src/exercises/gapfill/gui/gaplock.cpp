#include "gaplock.h"

#include "core/colours.h"

#include <QLineEdit>
#include <QPalette>

namespace virbo {

namespace {
void setBackground(QLineEdit &field, std::uint32_t rgb)
{
    QPalette colours = field.palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(rgb));
    field.setPalette(colours);
}

void setTextColour(QLineEdit &field, Qt::GlobalColor colour)
{
    QPalette colours = field.palette();
    colours.setColor(QPalette::Text, colour);
    field.setPalette(colours);
}
} // namespace

void setGapLocked(QLineEdit &field, bool &locked, const GapPalettes &palettes)
{
    locked = !locked;
    if (locked) {
        setTextColour(field, Qt::white);
        field.setReadOnly(true);
        setBackground(field, palettes.locked);
    } else {
        setTextColour(field, Qt::black);
        field.setReadOnly(false);
        QFont font = field.font();
        font.setPointSizeF(12);
        field.setFont(font);
        setBackground(field, palettes.editable);
    }
}

} // namespace virbo
