#include "ex1check.h"

#include "common/checked.h"
#include "common/normalise.h"

namespace virbo {

bool ex1Right(const Ex1List &ex1Answers, int itemIndex, const QString &baseWord,
              const QString &ending)
{
    return trimSpaces(baseWord) + trimSpaces(ending) == checkedAt(ex1Answers, itemIndex);
}

} // namespace virbo
