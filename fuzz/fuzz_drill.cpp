#include "exercises/drill/core/drillrun.h"
#include "fuzzinput.h"
#include "reference.h"

#include "core/appstate.h"
#include "core/randomdraw.h"

#include <stdexcept>

using namespace virbo;

// What Enter does in the drill, for any exercise, variant, item, person and text: Next's steps
// on the answer written out the plain way (from the prepared text), their reminders, and a
// verdict that is right exactly when the tidied text is the expected answer.

namespace virbo {
namespace {
struct Variation
{
    QString text;
    bool fullStopWarning = false;
    bool capitalWarning = false;
};

// The expected answer as a learner may type it and still be right: spaces around it, a
// doubled space, a small first letter or no final full stop (the last two with a reminder);
// and, in every exercise, decomposed letters, a space separator at either end and characters
// that draw nothing (at the end too, where they bring no reminder). Only the outer spaces are
// forgiven where the steps do not run (exercise 3's verb field).
Variation vary(const QString &expected, bool steps, FuzzInput &in)
{
    static constexpr char16_t invisible[] = {u'\u200b', u'\u00ad', u'\ufeff', u'\u2060', u'\u200d'};
    static constexpr char16_t separator[] = {u'\u00a0', u'\u202f', u'\u2009', u'\u3000'};
    const std::uint8_t how = in.byte();
    Variation v{expected};
    if (steps && (how & 1) && !v.text.isEmpty() && !v.text.at(0).isSurrogate()) {
        const QChar small = v.text.at(0).toLower();
        v.capitalWarning = small != v.text.at(0);
        v.text[0] = small;
    }
    if (steps && (how & 2) && v.text.endsWith(QLatin1Char('.'))) {
        v.text.chop(1);
        v.fullStopWarning = true;
    } else if (steps && (how & 4) && refFinalMark(v.text)) {
        v.text.insert(v.text.size() - 1, QLatin1Char(' '));
    }
    if (steps && (how & 8) && v.text.contains(QLatin1Char(' ')))
        v.text.replace(v.text.indexOf(QLatin1Char(' ')), 1, QStringLiteral("   "));
    if (how & 16)
        v.text = v.text.normalized(QString::NormalizationForm_D);
    if ((how & 32) && v.text.size() > 1)
        v.text.insert(1, QChar(invisible[in.byte() % 5]));
    v.text = QString(in.byte() % 4, QLatin1Char(' ')) + v.text +
             QString(in.byte() % 4, QLatin1Char(' '));
    if (how & 64)
        v.text.prepend(QChar(separator[in.byte() % 4]));
    if (how & 128)
        v.text.append(QChar((in.byte() & 1 ? invisible[in.byte() % 5] : separator[in.byte() % 4])));
    return v;
}

// The item and the person come from the input.
class InputDraw : public RandomDraw
{
public:
    explicit InputDraw(FuzzInput &in) : in(in) {}
    int randomInt(int lo, int hi) override { return in.pick(lo, hi); }
    int drawFrom(const QList<int> &candidates) override
    {
        return in.pick(candidates.first(), candidates.last());
    }

private:
    FuzzInput &in;
};
} // namespace
} // namespace virbo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const int exercise = 2 + in.byte() % 3;
    const bool steps = exercise != 3;
    InputDraw draw(in);
    const AppState state;
    DrillRun run(exercise, draw, state);
    if (in.byte() & 1)
        run.plus();
    run.start();
    run.pickItem();
    const bool variation = in.byte() & 1;

    // The lists hold every item of the Plus variant; exercise 3's fixed answers only the
    // normal ones.
    const int last =
        exercise == 3 && run.plusMode() == 0 ? ex3NormalCount - 1 : runPlan(exercise, 1).hi;
    QString expected;
    try {
        expected = run.expectedAnswer();
    } catch (const std::out_of_range &) {
        // Only an item outside the lists may be refused.
        require(run.itemIndex() < 0 || run.itemIndex() > last);
        try {
            run.isRight(QString());
            require(false);
        } catch (const std::out_of_range &) {
        }
        return 0;
    }
    require(run.itemIndex() >= 0 && run.itemIndex() <= last);
    require(!expected.isEmpty());

    const Variation v = variation ? vary(expected, steps, in) : Variation{in.rest()};

    QStringList reminders;
    QString tidied = v.text;
    if (steps) {
        const RefStep fullStop = refFullStop(refSqueeze(refPrepare(v.text)));
        const RefStep capital = refCapital(fullStop.text);
        tidied = capital.text;
        if (fullStop.warn)
            reminders << state.msgFullStop;
        if (capital.warn)
            reminders << QStringLiteral("beep") << state.msgCapital;
    }
    const bool rightByReference = refTrim(refPrepare(tidied)) == expected;

    // Exercises 2 and 4 judge Text1 after its steps; exercise 3 judges the verb as typed.
    DrillRun::Step step{};
    try {
        step = run.pressNext(v.text, v.text);
    } catch (const std::out_of_range &) {
        // Only the draw of the next item, after a right answer, may land outside the lists.
        require(rightByReference);
        return 0;
    }
    const bool right = !step.message || step.message->text != state.msgWrong;
    if (steps)
        require(step.tidied == tidied);
    QStringList shown;
    for (const DrillRun::Reminder &reminder : step.reminders) {
        const Message &message = reminder.message;
        shown << (message.beep ? QStringList{QStringLiteral("beep"), message.text}
                               : QStringList{message.text});
    }
    require(shown == reminders);
    require(right == rightByReference);
    if (variation) {
        require(right);
        require(reminders.contains(state.msgFullStop) == v.fullStopWarning);
        require(reminders.contains(state.msgCapital) == v.capitalWarning);
    }
    return 0;
}
