#include "exercises/ex1/core/ex1run.h"
#include "fuzzinput.h"
#include "reference.h"

#include "core/randomdraw.h"

#include <QSet>

#include <stdexcept>

using namespace virbo;

// The -val/-vel run for any steps, draws and field texts: Start, Next and Solution show what
// the rules say, held against a model of the run kept here. Next is right exactly when the
// two fields, each prepared and without its outer spaces, join to the answer of the item on
// show: the answer split anywhere between the fields, decomposed or not, with spaces, space
// separators or characters that draw nothing around either part, is right, and with a tab or
// a line break there it is not. A draw that names an item not offered is refused with the run
// unchanged.

namespace virbo {
namespace {
const QString wrongText = QStringLiteral("It is wrong. Try again.");
const QString endText = QStringLiteral("You have accomplished the exercice. Congratulations.");

// Mostly one of the items offered; now and then any number, offered or not.
class InputDraw : public RandomDraw
{
public:
    explicit InputDraw(FuzzInput &in) : in(in) {}
    int randomInt(int lo, int hi) override { return in.pick(lo, hi); }
    int drawFrom(const QList<int> &candidates) override
    {
        ++draws;
        offered = candidates;
        const std::uint8_t b = in.byte();
        drawn = b < 240 && !candidates.isEmpty() ? candidates.at(b % candidates.size())
                : b < 250                        ? in.pick(0, ex1ItemCount + 1)
                                                 : in.int32();
        return drawn;
    }

    int draws = 0;
    QList<int> offered;
    int drawn = 0;

private:
    FuzzInput &in;
};

// The run as the rules describe it, step by step.
struct Model
{
    Ex1Run::RunState state = Ex1Run::RunState::NotStarted;
    int itemIndex = 0;
    int doneCount = 0;
    bool ended = false;
    QSet<int> asked; // in this run
};

// Spaces around a part of the answer; now and then a space separator or a character that
// draws nothing, which are forgiven, or another white space, which is not.
QString pad(FuzzInput &in, bool &otherSpace)
{
    const std::uint8_t b = in.byte();
    QString text(b % 3, QLatin1Char(' '));
    if (b >= 224) {
        static constexpr char16_t others[] = {u'\u00a0', u'\u3000', u'\u202f', u'\u200b',
                                              u'\u00ad', u'\ufeff', u'\t',     u'\n'};
        text += QChar(others[b % 8]);
        otherSpace = otherSpace || b % 8 >= 6;
    }
    return text;
}

// A part of the answer as typed: now and then with its letters decomposed (NFD).
QString part(FuzzInput &in, const QString &text)
{
    return in.byte() & 1 ? text.normalized(QString::NormalizationForm_D) : text;
}

bool showsNothing(const Ex1Run::Shown &shown)
{
    return !shown.clearLog && !shown.logEntry && !shown.emptyFields && !shown.baseWord &&
           !shown.message && !shown.emptyEnding && shown.focus == Ex1Run::Focus::Unchanged;
}

bool offersTheUnasked(const QList<int> &offered, const QSet<int> &asked)
{
    QList<int> unasked;
    for (int n = 1; n <= ex1ItemCount; ++n)
        if (!asked.contains(n))
            unasked.append(n);
    return offered == unasked;
}

bool sameRun(const Ex1Run &run, const Model &model)
{
    return run.state() == model.state && run.itemIndex() == model.itemIndex &&
           run.doneCount() == model.doneCount && run.hasEnded() == model.ended &&
           run.startOpen() == (model.state != Ex1Run::RunState::Asking) &&
           run.answerable() == (model.state == Ex1Run::RunState::Asking);
}

// Pick as the model sees it: the item drawn was offered and is now on show.
void picked(const Ex1Run::Shown &shown, const InputDraw &draw, Model &model, const Ex1List &words)
{
    require(offersTheUnasked(draw.offered, model.asked));
    require(!model.asked.contains(draw.drawn));
    model.itemIndex = draw.drawn;
    model.asked.insert(draw.drawn);
    require(shown.baseWord == words.at(std::size_t(draw.drawn)));
    require(shown.focus == Ex1Run::Focus::EndingField);
}
} // namespace
} // namespace virbo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    InputDraw draw(in);
    Ex1Run run(draw);
    Model model;
    Ex1List words, answers;
    BaseWordList(words);
    AnswerList(answers);
    using RunState = Ex1Run::RunState;

    // Every step reads at least one byte, so the input is used up within `size` steps.
    for (std::size_t step = 0; step < size; ++step) {
        const std::uint8_t what = in.byte() % 4;
        QString baseWord, ending;
        bool variation = false;
        bool otherSpace = false;
        if (what == 1 && model.state == RunState::Asking) {
            const QString &answer = answers.at(std::size_t(model.itemIndex));
            const qsizetype cut = in.byte() % (answer.size() + 1);
            baseWord = pad(in, otherSpace) + part(in, answer.left(cut)) + pad(in, otherSpace);
            ending = pad(in, otherSpace) + part(in, answer.mid(cut)) + pad(in, otherSpace);
            variation = true;
        } else if (what == 2) {
            baseWord = in.text(in.byte());
            ending = in.text(in.byte());
        }
        const Model before = model;
        const int drawsBefore = draw.draws;
        try {
            if (what == 0) {
                const Ex1Run::Shown shown = run.start();
                if (before.state == RunState::Asking) {
                    require(showsNothing(shown));
                } else {
                    model.asked.clear();
                    picked(shown, draw, model, words);
                    model.state = RunState::Asking;
                    require(shown.clearLog == (before.state == RunState::Finished));
                    require(!shown.emptyFields && !shown.message);
                }
            } else if (what == 3) {
                const Ex1Run::Shown shown = run.solution();
                if (before.state != RunState::Asking) {
                    require(showsNothing(shown));
                } else {
                    require(shown.message && shown.message->icon == MessageIcon::Exclamation);
                    require(shown.message->text == QStringLiteral("The correct solution is: ") +
                                                       answers.at(std::size_t(model.itemIndex)));
                    require(shown.focus == Ex1Run::Focus::BaseWordField);
                    require(!shown.logEntry && !shown.baseWord &&
                            (!shown.message || !shown.message->beep));
                }
            } else {
                const Ex1Run::Shown shown = run.next(baseWord, ending);
                const QString base = refPrepare(baseWord);
                const QString end = refPrepare(ending);
                const bool right =
                    before.state == RunState::Asking &&
                    refTrim(base) + refTrim(end) == answers.at(std::size_t(model.itemIndex));
                if (variation)
                    require(right == !otherSpace);
                if (before.state != RunState::Asking) {
                    require(showsNothing(shown));
                } else if (!right) {
                    require(shown.message && shown.message->beep && shown.emptyEnding &&
                            !shown.emptyFields);
                    require(shown.message && shown.message->icon == MessageIcon::Stop &&
                            shown.message->text == wrongText);
                    require(!shown.logEntry && !shown.baseWord);
                    require(shown.focus == Ex1Run::Focus::Unchanged);
                } else {
                    require(shown.logEntry == base + refTrim(end) + QStringLiteral("; "));
                    require(shown.emptyFields && (!shown.message || !shown.message->beep) &&
                            !shown.emptyEnding);
                    if (++model.doneCount < ex1ItemCount) {
                        picked(shown, draw, model, words);
                        require(!shown.message);
                    } else {
                        require(!shown.baseWord);
                        require(shown.message && shown.message->icon == MessageIcon::Information &&
                                shown.message->text == endText);
                        require(shown.focus == Ex1Run::Focus::StartButton);
                        model.state = RunState::Finished;
                        model.doneCount = 0;
                        model.ended = true;
                    }
                }
            }
        } catch (const std::out_of_range &) {
            // Only a draw of an item not offered is refused, and it changes nothing.
            require(draw.draws == drawsBefore + 1 && !draw.offered.contains(draw.drawn));
            model = before;
        }
        require(sameRun(run, model));
        require(model.doneCount >= 0 && model.doneCount < ex1ItemCount);
    }
    return 0;
}
