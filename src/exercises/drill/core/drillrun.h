#pragma once

#include "exercises/drill/core/ex2material.h"
#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/ex4material.h"

#include "core/message.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace virbo {

class RandomDraw;
struct AppState;

// How many items a run asks and the range it draws them from.
struct RunPlan
{
    int itemCount;
    int lo;
    int hi;
};

// Start's table by exercise (2, 3, 4) and variant (plusMode 0 normal, 1 Plus).
RunPlan runPlan(int exerciseMode, int plusMode);

// The drill's rules for exercises 2, 3 and 4, without widgets: which exercise runs, the
// counters of the run, the item lists of every exercise, how a run goes from Start to its end
// and what the window shows of it. Each event of the window (Start, Next, Solution, Plus, a
// change of exercise) returns one Step, which the window shows and nothing else. The lists keep
// their sizes and hold empty texts until a Start fills them; the items a run has asked are kept
// apart, so the lists always read as filled. Operations that meet an index outside a list throw
// std::out_of_range and change nothing after that point.
class DrillRun
{
public:
    enum class RunState {
        NotStarted, // no item waits for an answer: Start is open, Next is not
        Asking,     // a prepared run shows an item: Next is open, Start is not
        // Plus or a change of exercise dropped the run while an item was on show: Start is
        // open, and Next still judges that item, whose right answer ends the run
        Dropped,
        Finished, // the run has asked all its items: Start is open as Restart, Next is not
    };
    // What a draw came to.
    enum class Pick { ItemShown, RunComplete };
    // What a right answer leads to: the next item of the run, or endRun.
    struct Accepted
    {
        std::optional<QString> transcriptLine;
        bool endsRun = false;
    };

    // What the window shows of the run, all of it set from this value alone.
    struct View
    {
        int exercise; // the caption's number, and the go-to button that is closed
        QString instruction;
        QString speakerText;  // Label7
        QString questionText; // Label3
        QString bracketText;  // Label6
        QString gapBefore;    // Text3
        QString gapAfter;     // Text5
        bool startOpen;
        bool nextOpen;
        bool restart;    // Start reads Restart
        bool verbFields; // exercise 3: Text3, Text2 and Text5 in place of Text1
        bool plusButton;
        bool plusHint;         // Label1
        bool speaker;          // Label7
        bool shortInstruction; // the wording of a change inside the window
        int person;            // the person picture on show, -1 for none
    };

    enum class Focus { Unchanged, AnswerField, StartButton };
    // A reminder of Next's steps on Text1, over the text `under`; Text1 shows `after` once it is
    // closed, which a screen reader then hears, since the box hid the change.
    struct Reminder
    {
        Message message;
        QString under;
        QString after;
    };
    // What one event leaves for the window to show, in this order: the reminders and Text1 as
    // Next tidied it, the transcript, the answer fields, the view, the message, then the
    // buttons and the focus.
    struct Step
    {
        QList<Reminder> reminders;
        std::optional<QString> tidied; // Text1 after Next's steps
        bool clearTranscript = false;
        std::optional<QString> transcriptLine;
        std::optional<QString> answerLine; // Text1
        std::optional<QString> verb;       // Text2
        std::optional<Message> message;
        Focus focus = Focus::Unchanged;
        // An item came on show: the caret goes to the end of its field, and a screen reader
        // hears it.
        bool newItem = false;
        View view{};
    };

    // The texts of the messages come from the state.
    DrillRun(int exerciseMode, RandomDraw &draw, const AppState &state);

    // Whether a go-to button for this exercise changes the run in this window.
    static bool runsHere(int exercise) { return exercise >= 2 && exercise <= 4; }

    // The window as it opens.
    Step opened() const { return stepWith(Step{}); }
    // The events, each as the window shows it. Next takes Text1 and, in exercise 3, the verb
    // field as typed.
    Step pressStart();
    Step pressNext(const QString &answerLine, const QString &verb);
    Step pressSolution() const;
    Step pressPlus();
    Step goToExercise(int exercise);

    int exerciseMode() const { return exerciseMode_; }
    int plusMode() const { return plusMode_; }
    int itemIndex() const { return itemIndex_; }
    int itemCount() const { return itemCount_; }
    int doneCount() const { return doneCount_; }
    // The item on show as the how-manieth of its run, from 1: exercise 3 counts an item as it
    // is shown, the others as it is answered.
    int itemPlace() const { return exerciseMode_ == 3 ? doneCount_ : doneCount_ + 1; }
    int personNo() const { return personNo_; }
    RunState state() const { return state_; }
    // Next and Solution judge the item on show.
    bool answerable() const { return state_ == RunState::Asking || state_ == RunState::Dropped; }
    // Once a run has ended in this window, Start reads Restart for good.
    bool hasEnded() const { return hasEnded_; }
    View view() const;

    // The rules the events are made of, each on its own.
    // Start: fills the exercise's lists in their order and sets itemCount for the variant.
    // The first item is then drawn by pickItem.
    void start();
    // PickItem: an item of the variant's range not yet asked, or the end of a run that has
    // asked all its items. Exercise 3 counts the item and draws its person.
    Pick pickItem();
    // RightAnswer's bookkeeping on the answer as typed: the transcript line (of the text
    // prepareAnswer makes of it), the item marked asked, and whether endRun follows.
    Accepted rightAnswer(const QString &answer);
    // The end of a run at a right answer (vege).
    void endRun();
    // Plus: the Plus variant of the same exercise from the next Start.
    void plus();
    // A change of exercise inside the window: the normal variant of the new one from the next
    // Start. This engine alone says which exercise runs once the window is open.
    void changeExercise(int exercise);

    // What an answer to the item on show must equal; Solution shows it.
    QString expectedAnswer() const;
    // Next's verdict on the answer, once the answer field's steps have run: on the text
    // prepareAnswer makes of it.
    bool isRight(const QString &answer) const;
    // Exercise 3: the person picture for the item on show, -1 for none.
    int personPicture() const;

    // The item texts on show, by list entry.
    const QList<QString> &ex2Questions() const { return ex2Questions_; }
    const QList<QString> &ex2KeyWords() const { return ex2KeyWords_; }
    const QList<QString> &gapBefore() const { return gapBefore_; }
    const QList<QString> &gapAfter() const { return gapAfter_; }
    const QList<QString> &verbList() const { return verbList_; }
    const QList<QString> &directSentences() const { return directSentences_; }
    const QList<QString> &speakers() const { return speakers_; }
    const QList<QString> &sayVerbs() const { return sayVerbs_; }

private:
    // The items of lo..hi not asked yet in this run.
    QList<int> unasked(int lo, int hi) const;
    // Exercise 3 Plus: the person of the item, lo to hi.
    void randa(int lo, int hi);
    void dropRun();
    // The item drawn put on show, or the end of a run that has asked all its items.
    void showPick(Step &step);
    Step stepWith(Step step) const;

    RandomDraw &draw;
    const AppState &texts;
    int exerciseMode_;
    int plusMode_ = 0;
    int itemIndex_ = 0;
    int itemCount_ = 0;
    int doneCount_ = 0;
    int personNo_ = 0; // exercise 3: 1 te .. 5 ők once a Plus item has drawn one
    RunState state_ = RunState::NotStarted;
    bool hasEnded_ = false;
    QSet<int> asked; // the items answered right since the last Start

    // What stays on show from one step to the next.
    bool plusHint = true;
    bool speakerShown = true;
    bool changedInPlace = false;
    int personShown = -1;
    QString speakerText;
    QString questionText;
    QString bracketText;
    QString gapBeforeText;
    QString gapAfterText;

    QList<QString> ex2Questions_ = QList<QString>(ex2ItemCount);
    QList<QString> ex2KeyWords_ = QList<QString>(ex2ItemCount);
    QList<QString> ex2Answers = QList<QString>(ex2ItemCount);

    QList<QString> gapBefore_ = QList<QString>(ex3ItemCount);
    QList<QString> gapAfter_ = QList<QString>(ex3ItemCount);
    QList<QString> verbList_ = QList<QString>(ex3ItemCount);
    QList<QString> fixedAnswers = QList<QString>(ex3NormalCount);

    QList<QString> directSentences_ = QList<QString>(ex4ItemCount);
    QList<QString> speakers_ = QList<QString>(ex4ItemCount);
    QList<QString> sayVerbs_ = QList<QString>(ex4ItemCount);
    QList<QString> reportedSentences = QList<QString>(ex4ItemCount);
};

} // namespace virbo
