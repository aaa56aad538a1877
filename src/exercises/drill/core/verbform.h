#pragma once

#include <QList>
#include <QString>

namespace virbo {

// The present-tense form (alak) of exercise 3's item for a person (1 te, 2 ő, 3 mi, 4 ti, 5 ők)
// that the learner must type: verbList[itemIndex], or the stem for the verbs whose stem
// changes, followed by the ending looked up item by item in one table per person, not derived
// from the verb's letters. A bad itemIndex or personNo throws std::out_of_range.
QString verbForm(const QList<QString> &verbList, int itemIndex, int personNo);

} // namespace virbo
