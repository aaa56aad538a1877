#include "exercises/ex1/ex1check.h"
#include "fuzzinput.h"
#include "reference.h"

#include <stdexcept>

using namespace virbo;

// Next of the -val/-vel window on any item and any two field texts: right exactly when the
// two, each trimmed, join to the item's answer; the answer split anywhere between the fields,
// with spaces around either part, is right.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    Ex1List answers;
    AnswerList(answers);
    const int item = in.pick(1, ex1ItemCount);
    const bool variation = (in.byte() & 1) && item >= 1 && item <= ex1ItemCount;
    QString baseWord, ending;
    if (variation) {
        const QString &answer = answers.at(std::size_t(item));
        const qsizetype cut = in.byte() % (answer.size() + 1);
        baseWord = QString(in.byte() % 3, QLatin1Char(' ')) + answer.left(cut) +
                   QString(in.byte() % 3, QLatin1Char(' '));
        ending = QString(in.byte() % 3, QLatin1Char(' ')) + answer.mid(cut) +
                 QString(in.byte() % 3, QLatin1Char(' '));
    } else {
        baseWord = in.text(in.byte());
        ending = in.rest();
    }
    try {
        const bool right = ex1Right(answers, item, baseWord, ending);
        require(item >= 0 && item <= ex1ItemCount);
        require(right == (refTrim(baseWord) + refTrim(ending) == answers.at(std::size_t(item))));
        if (variation)
            require(right);
    } catch (const std::out_of_range &) {
        require(item < 0 || item > ex1ItemCount);
    }
    return 0;
}
