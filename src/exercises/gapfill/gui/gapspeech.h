#pragma once

#include "exercises/gapfill/core/gaprun.h"

#include <QStringList>

#include <span>

class QLineEdit;
class QWidget;

namespace virbo {

// What a screen reader hears of one step of a gap text, beyond what it says itself: a right
// answer and how many gaps are done, and the words around the gap the focus goes to, unless the
// reader says that gap itself.
QStringList gapStepSaid(const GapStep &step, std::span<QLineEdit *const> gaps,
                        const QWidget *focusBefore, const GapRun &run);

} // namespace virbo
