#include "exercises/gapfill/changedgap.h"
#include "exercises/gapfill/ex6material.h"
#include "fuzzinput.h"
#include "reference.h"

#include <array>
#include <utility>

using namespace virbo;

// Exercise 6's checks over any sequence of typing, starting and checking: a gap is judged
// exactly when its text changed during a run since the last check, right exactly when its
// trimmed text is its answer, and a right gap stays locked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    Ex6GapTexts answers, texts;
    AnswerList(answers);
    StartTextList(texts);
    std::array<bool, ex6GapCount> locked{};
    bool answerChanged = false;
    bool changedSinceCheck = false; // what the mark ought to say
    bool running = false;
    int currentGap = 0;
    for (int steps = 0; steps < 64 && in.byte() != 0xFF; ++steps) {
        switch (in.byte() % 5) {
        case 0: // Start or Restart
            running = true;
            answerChanged = changedSinceCheck = false;
            break;
        case 1: // the learner types or pastes into the current gap
            if (locked[std::size_t(currentGap)])
                break;
            if (in.byte() & 1) {
                QString answer = answers[std::size_t(currentGap)];
                texts[std::size_t(currentGap)] = QString(in.byte() % 3, QLatin1Char(' ')) + answer +
                                                 QString(in.byte() % 3, QLatin1Char(' '));
            } else {
                texts[std::size_t(currentGap)] = in.text(in.byte() % 32);
            }
            // As the window's textChanged handler does.
            if (running)
                answerChanged = changedSinceCheck = true;
            break;
        case 2: { // Enter, or the focus leaving the gap
            const QString &typed = texts[std::size_t(currentGap)];
            const GapVerdict verdict =
                judgeChangedGap(answerChanged, typed, answers[std::size_t(currentGap)]);
            require(!answerChanged);
            if (!std::exchange(changedSinceCheck, false)) {
                require(verdict == GapVerdict::Unjudged);
                break;
            }
            const bool right = refTrim(typed) == answers[std::size_t(currentGap)];
            require(verdict == (right ? GapVerdict::Right : GapVerdict::Wrong));
            if (right)
                locked[std::size_t(currentGap)] = true;
            break;
        }
        case 3: // another gap takes the focus
            currentGap = in.byte() % ex6GapCount;
            break;
        default: // the end of the run
            running = false;
            break;
        }
    }
    return 0;
}
