#include "exercises/gapfill/core/ex5run.h"
#include "fuzzinput.h"
#include "reference.h"

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace virbo;

using Focus = GapStep::Focus;

namespace {
// The focus on gap `gap`, or where it was for -1.
void requireFocus(const GapStep &step, int gap)
{
    require(gap < 0 ? step.focus == Focus::Stays
                    : step.focus == Focus::Gap && step.focusGap == gap);
}
} // namespace

// Exercise 5's run over any sequence of choosing a subject, starting, moving to a gap (or a
// number beyond the text), checking and asking for the solution: the engine's locks, count,
// messages and focus follow a model kept here from the answer table and the reference steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    std::array<Ex5GapTexts, ex5SubjectCount> answers;
    ige3lista(answers[0]);
    ige1lista(answers[1]);
    ige1blista(answers[2]);
    const QString wrong = QStringLiteral("wrong");
    Ex5Run run(wrong);

    std::array<bool, ex5GapCount> locked;
    locked.fill(true);
    int subject = 0, current = 0, done = 0;
    bool running = false;
    for (int steps = 0; steps < 64 && in.byte() != 0xFF; ++steps) {
        switch (in.byte() % 5) {
        case 0: { // Combo1: a name chosen from its list, or any text typed into it
            const std::uint8_t how = in.byte();
            const QString text = how < 128 ? QString::fromUtf8(ex5Subjects[how % ex5SubjectCount])
                                           : in.text(in.byte() % 16);
            for (int s = 0; s < ex5SubjectCount; ++s)
                if (text == QString::fromUtf8(ex5Subjects[std::size_t(s)]))
                    subject = s;
            const GapStep step = run.chooseSubject(text);
            require(step.focus == Focus::StartButton && run.startOpen());
            break;
        }
        case 1: { // Start or Restart
            const GapStep step = run.start();
            locked.fill(false);
            done = current = 0;
            running = true;
            require(step.reopened && step.reopened->size() == ex5GapCount);
            require(step.wording == subject && !run.startOpen());
            requireFocus(step, 0);
            break;
        }
        case 2: { // a gap takes the focus, or something that is no gap asks to
            const int gap = in.pick(0, ex5GapCount - 1);
            const bool inText = gap >= 0 && gap < ex5GapCount;
            try {
                run.gapGotFocus(gap);
                require(inText);
                current = gap;
            } catch (const std::out_of_range &) {
                require(!inText);
            }
            break;
        }
        case 3: { // Next on what the gap holds: a subject's answer spaced out, or anything
            QString typed;
            if (in.byte() & 1) {
                // Decomposed now and then, with a no-break space or a soft hyphen at an end.
                typed = answers[in.byte() % ex5SubjectCount][std::size_t(current)];
                const std::uint8_t how = in.byte();
                if (how & 1)
                    typed = typed.normalized(QString::NormalizationForm_D);
                typed = QString(in.byte() % 4, QLatin1Char(' ')) + typed +
                        QString(in.byte() % 4, QLatin1Char(' '));
                if (how & 2)
                    typed.prepend(QChar(u'\u00a0'));
                if (how & 4)
                    typed.append(QChar(u'\u00ad'));
            } else {
                typed = in.text(in.byte() % 32);
            }
            const GapStep step = run.check(typed);
            const QString squeezed = refSqueeze(refPrepare(typed));
            require(step.squeezed && step.squeezed->gap == current &&
                    step.squeezed->text == squeezed);
            if (locked[std::size_t(current)]) {
                // moveToNextOpenGap, without a word.
                require(!step.message && !step.locked);
                const int next = refNextOpen(locked, current);
                requireFocus(step, next);
                if (next >= 0)
                    current = next;
            } else if (refTrim(squeezed) == answers[std::size_t(subject)][std::size_t(current)]) {
                require(step.locked == current);
                locked[std::size_t(current)] = true;
                if (++done == ex5GapCount) {
                    running = false;
                    require(step.message && step.message->icon == MessageIcon::Stop);
                    require(step.focus == Focus::StartButton && run.startOpen());
                } else {
                    require(!step.message);
                    current = refNextOpen(locked, current);
                    requireFocus(step, current);
                }
            } else {
                require(!step.locked && step.message && step.message->text == wrong &&
                        step.message->beep);
                requireFocus(step, current);
            }
            break;
        }
        default: { // Solution
            const GapStep step = run.showSolution();
            if (locked[std::size_t(current)]) {
                require(!step.message && step.focus == Focus::Stays);
                break;
            }
            require(step.message &&
                    step.message->text == QStringLiteral("The correct solution is: ") +
                                              answers[std::size_t(subject)][std::size_t(current)]);
            requireFocus(step, current);
            break;
        }
        }
        require(run.currentGap() == current && run.doneCount() == done &&
                run.subjectNo() == subject && run.running() == running);
        for (int gap = 0; gap < ex5GapCount; ++gap)
            require(run.gapLocked(gap) == locked[std::size_t(gap)]);
        // While a run is on, the locked gaps are the right ones, and one is open until the end.
        if (running)
            require(int(std::count(locked.begin(), locked.end(), true)) == done &&
                    done < ex5GapCount);
    }
    return 0;
}
