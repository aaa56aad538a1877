#pragma once

#include "exercises/ex1/core/ex1material.h"

#include "core/message.h"

#include <QList>
#include <QString>

#include <optional>

namespace virbo {

class RandomDraw;

// The -val/-vel drill's rules, without widgets: the lists and counters of a run, the check of
// an answer and how a run goes from Start to its end. Start, Next and Solution each return
// what the window shows; the window passes the fields' texts in and shows that. A step whose
// draw names an item not offered throws std::out_of_range and changes nothing.
// What follows each answered word in the log.
inline constexpr QLatin1String ex1LogSeparator("; ");

class Ex1Run
{
public:
    enum class RunState {
        NotStarted, // Start is open, Next is not
        Asking,     // an item is on show: Next and Solution answer it, Start is closed
        Finished,   // the run has asked all its items: Start is open as Restart, Next is not
    };
    enum class Focus { Unchanged, EndingField, BaseWordField, StartButton };
    // What a step shows, in this order: the log, the fields, the message (with its beep), the
    // ending field once the box is closed, then the buttons of the run state and the focus.
    struct Shown
    {
        bool clearLog = false;                          // Restart begins with an empty log
        std::optional<QString> logEntry = std::nullopt; // appended to the log
        bool emptyFields = false;                       // a right answer leaves both fields
        std::optional<QString> baseWord = std::nullopt; // Pick's word for the base-word field
        std::optional<Message> message = std::nullopt;
        bool emptyEnding = false; // a refused ending goes once its box is closed
        Focus focus = Focus::Unchanged;
    };

    explicit Ex1Run(RandomDraw &draw);

    RunState state() const { return state_; }
    int itemIndex() const { return itemIndex_; }
    int doneCount() const { return doneCount_; }
    bool startOpen() const { return state_ != RunState::Asking; }
    // Next and Solution answer the item on show.
    bool answerable() const { return state_ == RunState::Asking; }
    // Once a run has ended in this window, Start reads Restart for good.
    bool hasEnded() const { return hasEnded_; }

    // Start, while it is open: a new run and its first item; Restart also empties the log.
    // The ending field keeps what it holds.
    Shown start();
    // Next on the texts of the base-word and the ending field, each prepared
    // (prepareAnswer): RightAnswer or WrongAnswer.
    Shown next(const QString &baseWord, const QString &ending);
    // Solution: the answer of the item on show, which stays unanswered.
    Shown solution() const;

private:
    // Pick: an item not asked yet in this run, marked asked, its base word put on show.
    void pick(Shown &shown);
    // On the prepared texts.
    Shown rightAnswer(const QString &baseWord, const QString &ending);
    static Shown wrongAnswer();

    RandomDraw &draw;
    Ex1List ex1BaseWords; // an empty entry has been asked in this run
    Ex1List ex1Answers;
    int itemIndex_ = 0; // 1 to 35 once a run has begun
    int doneCount_ = 0;
    RunState state_ = RunState::NotStarted;
    bool hasEnded_ = false;
};

} // namespace virbo
