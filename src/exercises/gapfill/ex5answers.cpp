#include "ex5answers.h"

#include "common/checked.h"

namespace virbo {

int subjectNamed(const QString &text, int current)
{
    for (int subject = 0; subject < ex5SubjectCount; ++subject)
        if (text == QString::fromUtf8(ex5Subjects[subject]))
            return subject;
    return current;
}

const QString &ex5Answer(const Ex5GapTexts &ex5AnswersThey, const Ex5GapTexts &ex5AnswersWe,
                         const Ex5GapTexts &ex5AnswersYou, int subjectNo, int gap)
{
    const std::array<const Ex5GapTexts *, ex5SubjectCount> answers{&ex5AnswersThey, &ex5AnswersWe,
                                                                   &ex5AnswersYou};
    return checkedAt(*checkedAt(answers, subjectNo), gap);
}

} // namespace virbo
