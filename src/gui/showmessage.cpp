#include "showmessage.h"

#include "core/appstate.h"
#include "core/message.h"
#include "toolkit.h"

namespace virbo {

void showMessage(QWidget *window, Toolkit &toolkit, const AppState &state, const Message &message)
{
    if (message.beep)
        toolkit.beep();
    toolkit.messageBox(window, message.icon, state.msgTitle, message.text);
}

} // namespace virbo
