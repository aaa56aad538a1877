#include "drillrun.h"

#include "exercises/drill/core/verbform.h"

#include "core/appstate.h"
#include "core/checked.h"
#include "core/messages.h"
#include "core/normalise.h"
#include "core/randomdraw.h"
#include "core/tidyanswer.h"

#include <array>
#include <stdexcept>

namespace virbo {

namespace {
// By exercise 2, 3, 4; in each, the normal variant first, then Plus.
constexpr std::array<std::array<RunPlan, 2>, 3> plans{{
    {{{8, 0, 7}, {22, 0, 21}}},
    {{{10, 0, 9}, {50, 0, 49}}},
    {{{9, 0, 8}, {19, 0, 18}}},
}};

[[noreturn]] void noMaterial()
{
    throw std::out_of_range("no material for this exercise");
}

// The instruction: the longer wording at opening, the shorter after a change.
QString instructionAtOpening(int exercise)
{
    switch (exercise) {
    case 2:
        return QStringLiteral("2. Answer the questions using the words in brackets.");
    case 3:
        return QStringLiteral(
            "3. Put in the correct form of the verb. Pay attention to the person.");
    default:
        return QStringLiteral("4. Make sentences. Use reported speech.");
    }
}

QString instructionAfterChange(int exercise)
{
    switch (exercise) {
    case 2:
        return QStringLiteral("2. Answer the questions. Use the words in brackets.");
    case 3:
        return QStringLiteral("3. Put in the correct form of the verb.");
    default:
        return QStringLiteral("4. Make sentences. Use reported speech.");
    }
}

const QString endOfRunText = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" "
    "button.");
// endRun's wording has always lacked the space before the quote.
const QString vegeText = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" "
    "button.");

QString inBrackets(const QString &text)
{
    return QStringLiteral("(") + text + QStringLiteral(")");
}
} // namespace

RunPlan runPlan(int exerciseMode, int plusMode)
{
    return checkedAt(checkedAt(plans, exerciseMode - 2LL), plusMode);
}

DrillRun::DrillRun(int exerciseMode, RandomDraw &dice, const AppState &state)
    : draw(dice), texts(state), exerciseMode_(exerciseMode)
{}

DrillRun::Step DrillRun::pressStart()
{
    start();
    Step step;
    step.clearTranscript = exerciseMode_ == 3 && plusMode_ == 1;
    showPick(step);
    return stepWith(step);
}

void DrillRun::showPick(Step &step)
{
    if (pickItem() == Pick::RunComplete) {
        step.message = Message{MessageIcon::Exclamation, endOfRunText};
        step.focus = Focus::StartButton;
        return;
    }
    const int i = itemIndex_;
    switch (exerciseMode_) {
    case 2:
        step.answerLine = QStringLiteral(" ");
        questionText = QStringLiteral("  ") + checkedAt(ex2Questions_, i);
        bracketText = inBrackets(checkedAt(ex2KeyWords_, i));
        break;
    case 4:
        step.answerLine = QStringLiteral(" ");
        questionText = QStringLiteral("  ") + checkedAt(directSentences_, i);
        bracketText = inBrackets(checkedAt(sayVerbs_, i));
        speakerText = checkedAt(speakers_, i) + QStringLiteral(":");
        break;
    case 3:
        step.verb = checkedAt(verbList_, i);
        gapBeforeText = checkedAt(gapBefore_, i);
        gapAfterText = checkedAt(gapAfter_, i);
        break;
    }
    step.focus = Focus::AnswerField;
    step.newItem = true;
}

DrillRun::Step DrillRun::pressNext(const QString &answerLine, const QString &verb)
{
    Step step;
    QString answer = verb;
    if (exerciseMode_ == 3) {
        // Next squeezes Text1 in every exercise, here too where it is hidden; the verb is
        // judged as typed.
        step.tidied = squeezeSpaces(answerLine);
    } else {
        const TidiedAnswer tidied = tidyAnswer(answerLine);
        step.tidied = answer = tidied.text;
        for (const TidiedAnswer::Reminder &reminder : tidied.reminders) {
            const bool fullStop = reminder.kind == TidiedAnswer::Reminder::Kind::FullStop;
            step.reminders.append({fullStop
                                       ? Message{MessageIcon::Exclamation, texts.msgFullStop}
                                       : Message{MessageIcon::Exclamation, texts.msgCapital, true},
                                   reminder.under, reminder.after});
        }
    }
    if (!isRight(answer)) {
        step.message = Message{MessageIcon::Exclamation, texts.msgWrong, true};
        // The verb field takes the focus back from the box; Text1 keeps it by itself.
        if (exerciseMode_ == 3)
            step.focus = Focus::AnswerField;
        return stepWith(step);
    }
    const Accepted accepted = rightAnswer(answer);
    step.transcriptLine = accepted.transcriptLine;
    if (accepted.endsRun) {
        endRun();
        step.answerLine = step.verb = QString();
        step.message = Message{MessageIcon::Stop, vegeText, true};
        step.focus = Focus::StartButton;
        return stepWith(step);
    }
    showPick(step);
    // Only the first question of a run keeps its indent. At the end of a run the question
    // answered last goes, and its key word stays.
    if (exerciseMode_ == 2) {
        bracketText = inBrackets(checkedAt(ex2KeyWords_, itemIndex_));
        questionText = step.newItem ? checkedAt(ex2Questions_, itemIndex_) : QString();
    }
    return stepWith(step);
}

DrillRun::Step DrillRun::pressSolution() const
{
    Step step;
    if (answerable()) {
        step.message = Message{MessageIcon::Information, solutionMessage(expectedAnswer())};
        step.focus = Focus::AnswerField;
    }
    return stepWith(step);
}

DrillRun::Step DrillRun::pressPlus()
{
    plus();
    Step step;
    step.clearTranscript = true;
    step.answerLine = step.verb = QString();
    step.focus = Focus::StartButton;
    return stepWith(step);
}

DrillRun::Step DrillRun::goToExercise(int exercise)
{
    changeExercise(exercise);
    Step step;
    step.clearTranscript = true;
    step.focus = Focus::StartButton;
    return stepWith(step);
}

DrillRun::Step DrillRun::stepWith(Step step) const
{
    step.view = view();
    return step;
}

void DrillRun::start()
{
    const RunPlan plan = runPlan(exerciseMode_, plusMode_);
    switch (exerciseMode_) {
    case 2:
        kerdlista(ex2Questions_);
        kulcslista(ex2Answers);
        felel(ex2KeyWords_);
        break;
    case 3:
        haromalista(gapBefore_);
        haromblista(gapAfter_);
        haromklista(fixedAnswers);
        haromiglista(verbList_);
        break;
    case 4:
        kilista(speakers_);
        kerd4lista(sayVerbs_);
        ReportedList(reportedSentences);
        DirectList(directSentences_);
        break;
    default:
        noMaterial();
    }
    itemCount_ = plan.itemCount;
    asked.clear();
    state_ = RunState::Asking;
    // Label1 comes back with a normal run of exercise 3 only.
    if (exerciseMode_ == 3 && plusMode_ == 0)
        plusHint = true;
}

DrillRun::Pick DrillRun::pickItem()
{
    if (doneCount_ >= itemCount_) {
        doneCount_ = 0;
        itemCount_ = 0;
        state_ = RunState::Finished;
        hasEnded_ = true;
        return Pick::RunComplete;
    }
    const RunPlan plan = runPlan(exerciseMode_, plusMode_);
    itemIndex_ = draw.drawFrom(unasked(plan.lo, plan.hi));
    if (exerciseMode_ == 3) {
        if (plusMode_ == 1)
            applyPlusTexts(gapBefore_, gapAfter_, itemIndex_);
        ++doneCount_;
        if (plusMode_ == 1)
            randa(1, 5);
        personShown = personPicture();
    }
    return Pick::ItemShown;
}

DrillRun::Accepted DrillRun::rightAnswer(const QString &answer)
{
    const int i = itemIndex_;
    if (exerciseMode_ == 3) {
        Accepted accepted{checkedAt(gapBefore_, i) + trimSpaces(prepareAnswer(answer)) +
                          checkedAt(gapAfter_, i)};
        asked.insert(i);
        // Exercise 3 counts the items shown, so its run ends at the last right answer.
        accepted.endsRun = doneCount_ >= itemCount_;
        return accepted;
    }
    // Past the counted items (after Plus or a change of exercise) the answer ends the run.
    if (i >= itemCount_)
        return Accepted{std::nullopt, true};
    ++doneCount_;
    asked.insert(i);
    return Accepted{trimSpaces(prepareAnswer(answer))};
}

void DrillRun::endRun()
{
    doneCount_ = 0;
    state_ = RunState::Finished;
    hasEnded_ = true;
    personShown = -1;
    questionText.clear();
    gapBeforeText.clear();
    gapAfterText.clear();
}

void DrillRun::plus()
{
    plusMode_ = 1;
    dropRun();
    plusHint = false;
    personShown = -1;
    for (QString *text : {&speakerText, &questionText, &bracketText, &gapBeforeText, &gapAfterText})
        text->clear();
}

void DrillRun::changeExercise(int exercise)
{
    exerciseMode_ = exercise;
    plusMode_ = 0;
    dropRun();
    changedInPlace = true;
    for (QString *text : {&speakerText, &questionText, &bracketText})
        text->clear();
    // Exercise 3 keeps the speaker label and the pictures as they were.
    if (exercise != 3) {
        speakerShown = exercise == 4;
        personShown = -1;
    }
}

// Next stays open on an item already on show, so it can still be answered.
void DrillRun::dropRun()
{
    doneCount_ = 0;
    itemCount_ = 0;
    state_ = answerable() ? RunState::Dropped : RunState::NotStarted;
}

QList<int> DrillRun::unasked(int lo, int hi) const
{
    QList<int> items;
    for (int i = lo; i <= hi; ++i)
        if (!asked.contains(i))
            items.append(i);
    return items;
}

void DrillRun::randa(int lo, int hi)
{
    personNo_ = draw.randomInt(lo, hi);
}

int DrillRun::personPicture() const
{
    if (plusMode_ == 1)
        return personNo_;
    return itemIndex_ >= 0 && itemIndex_ < ex3NormalCount ? fixedPerson(itemIndex_) : -1;
}

DrillRun::View DrillRun::view() const
{
    return View{
        .exercise = exerciseMode_,
        .instruction = changedInPlace ? instructionAfterChange(exerciseMode_)
                                      : instructionAtOpening(exerciseMode_),
        .speakerText = speakerText,
        .questionText = questionText,
        .bracketText = bracketText,
        .gapBefore = gapBeforeText,
        .gapAfter = gapAfterText,
        .startOpen = state_ != RunState::Asking,
        .nextOpen = answerable(),
        .restart = hasEnded_,
        .verbFields = exerciseMode_ == 3,
        .plusButton = plusMode_ == 0,
        .plusHint = plusHint,
        .speaker = speakerShown,
        .shortInstruction = changedInPlace,
        .person = personShown,
    };
}

bool DrillRun::isRight(const QString &answer) const
{
    return answerMatches(prepareAnswer(answer), expectedAnswer());
}

QString DrillRun::expectedAnswer() const
{
    switch (exerciseMode_) {
    case 2:
        return checkedAt(ex2Answers, itemIndex_);
    case 3:
        if (plusMode_ == 0)
            return checkedAt(fixedAnswers, itemIndex_);
        // Until a Plus item has drawn a person (Plus pressed during a normal run), no ending
        // has been looked up: the verb as it stands.
        if (personNo_ < 1 || personNo_ > 5)
            return checkedAt(verbList_, itemIndex_);
        return verbForm(verbList_, itemIndex_, personNo_);
    case 4:
        return checkedAt(reportedSentences, itemIndex_);
    default:
        noMaterial();
    }
}

} // namespace virbo
