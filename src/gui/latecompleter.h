#pragma once

class QComboBox;

namespace virbo {

// Makes the box editable, with the completion Qt gives an editable box (inline, whatever the
// case) made only when the learner first goes into its field: Qt's own completer, made with
// the box, costs as much as the rest of the box, and most openings of a window never use it.
void makeEditableCompletingLate(QComboBox &box);

} // namespace virbo
