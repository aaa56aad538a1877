#include "gyx2.h"

#include "common/appstate.h"
#include "common/controls.h"

#include <QPushButton>

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx2",
        .width = 9225,
        .height = 5880,
        .background = QColor(0x00, 0x80, 0x80),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25),
        .captionSuffix = QString(),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in the blank field. Then press the "
            "\"Enter\" key. Go on."),
        .exitEndsProgram = false,
        .topmostAtLoad = true,
        .ownExercise = 0,
        .help = {"Command4", 1200, 1095},
        .exit = {"Command3", 3480, 1095},
        .goToLabelX = 4560,
        .goToLabelWidth = 1815,
        .goToLabelFont = layoutFont(QStringLiteral("Arial"), 12),
        .goToLabelText = QColor(0xFF, 0xFF, 0xFF),
        .goToNames = {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"},
        .charName = "Command9",
        .charPlace = QRect(120, 5400, 855, 495),
        .chart = {"Label5", 1, QColor(0xFF, 0xFF, 0xFF), QColor(),
                  layoutFont(QStringLiteral("MS Serif"), 12), QRect(960, 5520, 8175, 375), false},
    };
    return frame;
}
} // namespace

Gyx2::Gyx2(AppState &state, Toolkit &toolkit, Navigator &navigator)
    : ExerciseWindow(state, toolkit, navigator, frameLayout())
{
    goToButton(state.exerciseMode)->setEnabled(false);
    finishLoad(QStringLiteral(": %1").arg(state.exerciseMode));
}
