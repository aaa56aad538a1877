#include "gyx6.h"

#include "common/controls.h"

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx6",
        .width = 9210,
        .height = 5820,
        .background = QColor(0xE0, 0xE0, 0xE0),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 12),
        .captionSuffix = QStringLiteral(": 6."),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in the first (in any) text field. "
            "Then press the \"Enter\" key. Go on."),
        .exitEndsProgram = false,
        .topmostAtLoad = true,
        .ownExercise = 6,
        .help = {"Command4", 1200, 975},
        .exit = {"Command3", 3240, 975},
        .goToLabelX = 4320,
        .goToLabelWidth = 2055,
        .goToLabelFont = layoutFont(QStringLiteral("MS Sans Serif"), 12),
        .goToLabelText = QColor(),
        .goToNames = {"Command12", "Command5", "Command6", "Command10", "Command7", "Command2"},
        .charName = "Command11",
        .charPlace = QRect(120, 5040, 735, 495),
        .chart = {"Label6", 1, QColor(0xFF, 0xFF, 0xFF), QColor(0x40, 0x00, 0x00),
                  layoutFont(QStringLiteral("MS Sans Serif"), 12), QRect(120, 5520, 8895, 375), true},
    };
    return frame;
}
} // namespace

Gyx6::Gyx6(AppState &state, Toolkit &toolkit, Navigator &navigator)
    : ExerciseWindow(state, toolkit, navigator, frameLayout())
{
    finishLoad(frameLayout().captionSuffix);
}
