#include "core/keymap.h"
#include "core/normalise.h"
#include "fuzzinput.h"
#include "reference.h"

using namespace virbo;

// The key chart's lookup.

namespace virbo {
namespace {
// In a chart of the program, every character belongs to one entry "á  ( ' )", and a click
// on it chooses that entry's letter, which MapKey gives for the key in the brackets.
void chartTellsTheKeys(int leadingSpaces, qsizetype index)
{
    const QString chart = keyChartText(leadingSpaces);
    const QChar letter = keyChartLetterAt(chart, index);
    if (index < 0 || index >= chart.size()) {
        require(letter.isNull());
        return;
    }
    // Entries end with ");", the last with the chart.
    qsizetype start = 0, end = 0;
    do {
        const qsizetype close = chart.indexOf(QLatin1String(");"), start);
        end = close < 0 ? chart.size() : close + 2;
        if (index >= end)
            start = end;
    } while (index >= end);
    const QString entry = trimSpaces(chart.mid(start, end - start));
    const qsizetype open = entry.indexOf(QLatin1String("( "));
    require(open > 0 && letter == entry.at(0));
    require(MapKey(entry.at(open + 2).unicode()) == letter.unicode());
}
} // namespace
} // namespace virbo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    // The charts of the windows have none to two leading spaces.
    const int leadingSpaces = in.byte() % 3;
    const int index = in.pick(-1, 100);
    chartTellsTheKeys(leadingSpaces, index);
    const QString text = in.rest();
    // Any text as a chart: the lookup gives no letter or one of the chart's.
    for (qsizetype i = -1; i <= std::min<qsizetype>(text.size(), 64); ++i) {
        const QChar letter = keyChartLetterAt(text, i);
        require(letter.isNull() || (letter.isLetter() && text.contains(letter)));
    }
    return 0;
}
