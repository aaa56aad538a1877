#pragma once

#include "ex5material.h"

#include <QString>

namespace virbo {

// Combo1's choice: the subject whose name the text is exactly; any other text keeps `current`.
int subjectNamed(const QString &text, int current);

// What a gap wants for the subject (0 Miklósék, 1 mi, 2 ti). A bad subjectNo or gap throws
// std::out_of_range.
const QString &ex5Answer(const Ex5GapTexts &ex5AnswersThey, const Ex5GapTexts &ex5AnswersWe,
                         const Ex5GapTexts &ex5AnswersYou, int subjectNo, int gap);

} // namespace virbo
