#pragma once

#include <QList>
#include <QString>

namespace virbo {

// The present-tense ending of exercise 3's item for a person (1 te, 2 ő, 3 mi, 4 ti, 5 ők),
// looked up item by item in one table per person, not derived from the verb's letters. For the
// verbs whose stem changes it also writes the stem into verbList[itemIndex], so that
// verbList[itemIndex] + the returned ending is the form the learner must type. The result
// depends on the item and the person only, however often it is asked. A bad itemIndex or
// personNo throws std::out_of_range and leaves verbList as it was.
QString alak(QList<QString> &verbList, int itemIndex, int personNo);

} // namespace virbo
