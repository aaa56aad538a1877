#include "gapspeech.h"

#include "core/checked.h"
#include "gui/announcer.h"

#include <QLineEdit>

namespace virbo {

QStringList gapStepSaid(const GapStep &step, std::span<QLineEdit *const> gaps,
                        const QWidget *focusBefore, const GapRun &run)
{
    QStringList said;
    if (step.locked) {
        said << QStringLiteral("Right") << checkedDeref(checkedAt(gaps, *step.locked)).text()
             << placeInRun(run.doneCount(), run.gapCount()) + QStringLiteral(" done");
    }
    if (step.focus == GapStep::Focus::Gap) {
        const QLineEdit &gap = checkedDeref(checkedAt(gaps, step.focusGap));
        if (!readerSaysField(gap, focusBefore, step.message.has_value()))
            said << gap.accessibleDescription();
    }
    return said;
}

} // namespace virbo
