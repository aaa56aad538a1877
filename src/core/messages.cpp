#include "messages.h"

#include "appstate.h"

namespace virbo {

void setUpMessages(AppState &state)
{
    state.msgTitle = QStringLiteral("  Virbo!");
    state.msgWrong =
        QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    state.msgCapital = QStringLiteral("Attention to capital letters!");
    state.msgFullStop =
        QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
}

QString solutionMessage(const QString &answer)
{
    return QStringLiteral("The correct solution is: ") + answer;
}

QString tryAgainMessage()
{
    return QStringLiteral("It is wrong. Try again.");
}

} // namespace virbo
