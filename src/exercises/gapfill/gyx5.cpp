#include "gyx5.h"

#include "common/controls.h"

namespace {
const FrameLayout &frameLayout()
{
    static const FrameLayout frame{
        .objectName = "gyx5",
        .width = 9240,
        .height = 5880,
        .background = QColor(0xF0, 0xF0, 0xF0),
        .formFont = layoutFont(QStringLiteral("MS Sans Serif"), 12),
        .captionSuffix = QStringLiteral(": 5."),
        .helpFirstParagraph = QStringLiteral(
            "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
            "\"Enter\" key. Go on."),
        .exitEndsProgram = false,
        .topmostAtLoad = true,
        .ownExercise = 5,
        .help = {"Command9", 2160, 1095},
        .exit = {"Command3", 3240, 1095},
        .goToLabelX = 4440,
        .goToLabelWidth = 1935,
        .goToLabelFont = layoutFont(QStringLiteral("Arial"), 12),
        .goToLabelText = QColor(),
        .goToNames = {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12"},
        .charName = "Command10",
        .charPlace = QRect(240, 4920, 975, 495),
        .chart = {"Label3", 0, QColor(0x40, 0x40, 0x40), QColor(0xFF, 0xFF, 0xC0),
                  layoutFont(QStringLiteral("Times New Roman"), 13.5), QRect(240, 5400, 8895, 375),
                  false},
    };
    return frame;
}
} // namespace

Gyx5::Gyx5(AppState &state, Toolkit &toolkit, Navigator &navigator)
    : ExerciseWindow(state, toolkit, navigator, frameLayout())
{
    finishLoad(frameLayout().captionSuffix);
}
