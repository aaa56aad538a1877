#include "gaplock.h"

#include "core/colours.h"
#include "gui/look.h"

#include <QLineEdit>

namespace virbo {

void setGapLocked(QLineEdit &field, bool &locked, const GapPalettes &palettes)
{
    locked = !locked;
    // In high contrast a locked gap shows the selection's colours.
    if (locked) {
        keepColours(&field, KeptColours(QColor::fromRgb(palettes.locked), Qt::white,
                                        KeptColours::Mark::Always));
        field.setReadOnly(true);
    } else {
        keepColours(&field, KeptColours(QColor::fromRgb(palettes.editable), Qt::black));
        field.setReadOnly(false);
        QFont font = field.font();
        font.setPointSizeF(12);
        field.setFont(font);
    }
}

} // namespace virbo
