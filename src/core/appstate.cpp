#include "appstate.h"

#include "messages.h"

namespace virbo {

AppState::AppState()
{
    setUpMessages(*this);
    // Every caption and message box of the program names the lesson.
    msgTitle += QStringLiteral(" 14. lecke");
}

} // namespace virbo
