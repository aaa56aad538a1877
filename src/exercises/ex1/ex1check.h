#pragma once

#include "ex1material.h"

#include <QString>

namespace virbo {

// Next's check: the base-word field and the ending field, each without its outer spaces,
// joined, equal the item's answer exactly. A bad itemIndex throws std::out_of_range.
bool ex1Right(const Ex1List &ex1Answers, int itemIndex, const QString &baseWord,
              const QString &ending);

} // namespace virbo
