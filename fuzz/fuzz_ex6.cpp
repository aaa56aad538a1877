#include "exercises/gapfill/core/ex6run.h"
#include "fuzzinput.h"
#include "reference.h"

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace virbo;

using Focus = GapStep::Focus;

// Exercise 6's run over any sequence of starting, typing, Enter, leaving a gap, moving the
// focus (to a gap, a number beyond the text or the catcher), F1 and Solution: a gap is judged
// exactly when its text changed during a run since the last check, right exactly when its
// prepared, trimmed text is its answer, a right gap stays locked and is counted once, and the
// focus goes where the model says.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    Ex6GapTexts answers, texts;
    AnswerList(answers);
    StartTextList(texts);
    Ex6Run run;

    std::array<bool, ex6GapCount> locked{};
    int current = 0, done = 0;
    bool running = false, finished = false, changed = false;
    for (int steps = 0; steps < 96 && in.byte() != 0xFF; ++steps) {
        switch (in.byte() % 7) {
        case 0: { // Start, or Restart after a completed run
            const GapStep step = run.start();
            require(step.reopened.has_value() == finished);
            if (finished)
                StartTextList(texts);
            locked.fill(false);
            done = current = 0;
            running = true;
            finished = changed = false;
            require(step.focus == Focus::Gap && step.focusGap == 0);
            break;
        }
        case 1: { // the learner types or pastes into the current gap, or drops text elsewhere
            // A locked gap keeps its text: a change then is one dropped into another gap.
            if (!locked[std::size_t(current)]) {
                QString &text = texts[std::size_t(current)];
                if (in.byte() & 1) {
                    // Decomposed now and then, with a zero-width space or a no-break space
                    // at an end.
                    const std::uint8_t how = in.byte();
                    const QString &answer = answers[std::size_t(current)];
                    text = QString(in.byte() % 3, QLatin1Char(' ')) +
                           (how & 1 ? answer.normalized(QString::NormalizationForm_D) : answer) +
                           QString(in.byte() % 3, QLatin1Char(' '));
                    if (how & 2)
                        text.prepend(QChar(u'\u200b'));
                    if (how & 4)
                        text.append(QChar(u'\u00a0'));
                } else
                    text = in.text(in.byte() % 32);
            }
            run.textChanged();
            changed = changed || running;
            break;
        }
        case 2:   // Enter in the gap
        case 3: { // the focus leaves it for another control
            const bool enter = in.byte() & 1;
            const QString &typed = texts[std::size_t(current)];
            const GapStep step = run.check(typed, enter);
            const bool judged = std::exchange(changed, false) && !locked[std::size_t(current)];
            if (!judged) {
                require(!step.message && !step.locked && step.focus == Focus::Stays);
                break;
            }
            if (refTrim(refPrepare(typed)) != answers[std::size_t(current)]) {
                require(!step.locked && step.message && step.message->beep &&
                        step.message->icon == MessageIcon::Stop);
                require(step.focus == Focus::Stays);
                break;
            }
            require(step.locked == current);
            locked[std::size_t(current)] = true;
            if (++done == ex6GapCount) {
                running = false;
                finished = true;
                require(step.message && step.message->icon == MessageIcon::Information);
                require(step.focus == Focus::StartButton && step.buttonsChanged);
            } else if (enter) {
                require(!step.message);
                current = refNextOpen(locked, current);
                require(step.focus == Focus::Gap && step.focusGap == current);
            } else {
                require(!step.message && step.focus == Focus::Stays);
            }
            break;
        }
        case 4: { // a gap takes the focus, or something that is no gap asks to
            const int gap = in.pick(0, ex6GapCount - 1);
            const bool inText = gap >= 0 && gap < ex6GapCount;
            try {
                const bool taken = run.gapGotFocus(gap);
                require(inText && taken == running);
                if (running)
                    current = gap;
            } catch (const std::out_of_range &) {
                require(!inText);
            }
            break;
        }
        case 5: { // the focus catcher
            const std::optional<int> lands = run.catcherGotFocus();
            require(done < ex6GapCount ? lands == refNextOpen(locked, ex6GapCount - 1) : !lands);
            break;
        }
        default: { // F1 and Solution
            const std::optional<Message> form = run.showForm();
            const GapStep solution = run.solution();
            require(form.has_value() == running && solution.message.has_value() == running);
            if (running)
                require(form->text.endsWith(answers[std::size_t(current)]) &&
                        solution.message->text.endsWith(answers[std::size_t(current)]));
            require(locked[std::size_t(current)] || !running
                        ? solution.focus == Focus::Stays
                        : solution.focus == Focus::Gap && solution.focusGap == current);
            break;
        }
        }
        require(run.currentGap() == current && run.doneCount() == done &&
                run.running() == running && run.answerChanged() == changed);
        for (int gap = 0; gap < ex6GapCount; ++gap)
            require(run.gapLocked(gap) == locked[std::size_t(gap)]);
        // The locked gaps are the right ones of this run, each counted once.
        require(int(std::count(locked.begin(), locked.end(), true)) == done);
    }
    return 0;
}
