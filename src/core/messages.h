#pragma once

#include <QString>

namespace virbo {

struct AppState;

// Sets the four shared texts; msgTitle goes back to its bare form (InitMessages).
void setUpMessages(AppState &state);

// What every Solution button shows: the expected answer after the same lead.
QString solutionMessage(const QString &answer);

// What exercises 1 and 6 say to a wrong answer that may simply be tried again.
QString tryAgainMessage();

} // namespace virbo
