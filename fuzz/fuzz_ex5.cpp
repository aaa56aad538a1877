#include "common/normalise.h"
#include "exercises/gapfill/ex5answers.h"
#include "fuzzinput.h"
#include "reference.h"

#include <stdexcept>

using namespace virbo;

// Next of the verb gap text for any subject text, gap and typed text: the gap's squeezed,
// trimmed text must be the answer of the subject chosen, never only another subject's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    Ex5GapTexts they, we, you;
    ige3lista(they);
    ige1lista(we);
    ige1blista(you);
    const std::array<const Ex5GapTexts *, ex5SubjectCount> bySubject{&they, &we, &you};

    // Combo1: a name chosen from its list, or any text typed into it.
    const int before = in.pick(0, ex5SubjectCount - 1);
    const std::uint8_t how = in.byte();
    const QString comboText =
        how < 128 ? QString::fromUtf8(ex5Subjects[how % ex5SubjectCount]) : in.text(in.byte() % 16);
    const int subject = subjectNamed(comboText, before);
    int named = -1;
    for (int s = 0; s < ex5SubjectCount; ++s)
        if (comboText == QString::fromUtf8(ex5Subjects[s]))
            named = s;
    require(subject == (named >= 0 ? named : before));

    const int gap = in.pick(0, ex5GapCount - 1);
    const int answeredFor = in.byte() % ex5SubjectCount;
    const bool variation = in.byte() & 1;
    try {
        const QString &expected = ex5Answer(they, we, you, subject, gap);
        require(subject >= 0 && subject < ex5SubjectCount && gap >= 0 && gap < ex5GapCount);
        QString typed;
        if (variation) {
            // Another subject's answer, spaced out as Next forgives.
            typed = bySubject[answeredFor]->at(gap);
            typed.replace(QLatin1Char(' '), QStringLiteral("  "));
            typed = QString(in.byte() % 3, QLatin1Char(' ')) + typed +
                    QString(in.byte() % 3, QLatin1Char(' '));
        } else {
            typed = in.rest();
        }
        // sp writes the squeezed text into the gap; the check compares what it holds.
        const bool right = answerMatches(squeezeSpaces(typed), expected);
        require(right == (refTrim(refSqueeze(typed)) == expected));
        if (variation)
            require(right == (bySubject[answeredFor]->at(gap) == expected));
    } catch (const std::out_of_range &) {
        require(subject < 0 || subject >= ex5SubjectCount || gap < 0 || gap >= ex5GapCount);
    }
    return 0;
}
