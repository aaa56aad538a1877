#pragma once

#include <QString>

namespace virbo {

enum class GapVerdict { Unjudged, Right, Wrong };

// Exercise 6's check: a gap is judged only when its text has changed since the last check.
// The mark is cleared before the verdict, so that a message box taking the focus cannot
// judge the gap again.
GapVerdict judgeChangedGap(bool &answerChanged, const QString &typed, const QString &expected);

} // namespace virbo
