#pragma once

#include "core/message.h"

#include <QList>
#include <QString>

#include <optional>

namespace virbo {

// What one step of a gap text leaves for its window to show, in this order: the gaps' texts
// and looks, the message, the buttons, then the focus.
struct GapStep
{
    enum class Focus { Stays, Gap, StartButton };

    struct GapText
    {
        int gap;
        QString text;
    };

    // What the judged gap shows from now on: its text with the runs of spaces squeezed.
    std::optional<GapText> squeezed;
    // Start: every gap is open again and shows these texts.
    std::optional<QList<QString>> reopened;
    // Exercise 5's Start: the text pieces read as for this subject.
    std::optional<int> wording;
    // A right answer has locked this gap.
    std::optional<int> locked;
    std::optional<Message> message;
    // Start, the end of a run or a new subject: the window shows its buttons anew.
    bool buttonsChanged = false;
    Focus focus = Focus::Stays;
    int focusGap = -1; // the gap that takes the focus with Focus::Gap

    void focusOnGap(int gap)
    {
        focus = Focus::Gap;
        focusGap = gap;
    }
};

// What the gap texts of exercises 5 and 6 share, without widgets: which gaps are locked, the
// current gap, the count of right answers and the run state. The engines of the two
// exercises build their rules on it. A gap number outside the text throws std::out_of_range.
class GapRun
{
public:
    enum class RunState {
        NotStarted, // the window has opened: Start is open, no answer is judged
        Running,    // from Start until the last gap is right
        Finished,   // every gap is right: Start is open as Restart
    };

    RunState state() const { return state_; }
    bool running() const { return state_ == RunState::Running; }
    // Once a run has been completed in this window, Start reads Restart for good.
    bool hasEnded() const { return hasEnded_; }
    int currentGap() const { return currentGap_; }
    int doneCount() const { return doneCount_; }
    int gapCount() const { return int(lockedGaps_.size()); }
    const QList<bool> &lockedGaps() const { return lockedGaps_; }
    // A locked gap takes no typing and is not judged.
    bool gapLocked(int gap) const;
    // Where Help and Char give the focus back: the current gap while it is open.
    std::optional<int> openCurrentGap() const;

protected:
    GapRun(int gapCount, bool lockedBeforeStart);

    // Throws std::out_of_range for a number outside the text.
    void requireGap(int gap) const;
    void setCurrentGap(int gap);
    // Start: every gap open, none done, the first one current and focused, the buttons anew.
    GapStep openRun();
    // The first open gap after `gap`, going round once; none when every gap is locked.
    std::optional<int> nextOpenGap(int gap) const;
    // A right answer locks the current gap and counts it. The last one ends the run, and the
    // step then shows the buttons anew and gives Start the focus: true.
    bool lockCurrentGap(GapStep &step);

private:
    QList<bool> lockedGaps_;
    int currentGap_ = 0;
    int doneCount_ = 0;
    RunState state_ = RunState::NotStarted;
    bool hasEnded_ = false;
};

} // namespace virbo
