#include "gyx1.h"

#include "common/controls.h"

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx1",
        .width = 9210,
        .height = 5880,
        .background = QColor(0xEE, 0xEE, 0xE0),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 8.25),
        .captionSuffix = QStringLiteral(": 1."),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in the first (in any) text field. "
            "Then press the \"Enter\" key. Go on."),
        .exitEndsProgram = true,
        .topmostAtLoad = false,
        .ownExercise = 1,
        .help = {"Command4", 1200, 1095},
        .exit = {"Command3", 3360, 1095},
        .goToLabelX = 4440,
        .goToLabelWidth = 2055,
        .goToLabelFont = layoutFont(QStringLiteral("Arial"), 12),
        .goToLabelText = QColor(),
        .goToNames = {"Command10", "Command5", "Command6", "Command7", "Command8", "Command9"},
        .charName = "Command11",
        .charPlace = QRect(120, 4920, 735, 495),
        .chart = {"Label6", 2, QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x00, 0x00),
                  layoutFont(QStringLiteral("MS Sans Serif"), 12), QRect(120, 5400, 8895, 375), true},
    };
    return frame;
}
} // namespace

Gyx1::Gyx1(AppState &state, Toolkit &toolkit, Navigator &navigator)
    : ExerciseWindow(state, toolkit, navigator, frameLayout())
{
    finishLoad(frameLayout().captionSuffix);
}
