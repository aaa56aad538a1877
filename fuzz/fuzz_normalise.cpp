#include "core/normalise.h"
#include "fuzzinput.h"
#include "reference.h"

using namespace virbo;

namespace virbo {
namespace {
QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// The text every exercise judges: as the plain steps give it; no character that draws nothing,
// no space but U+0020, composed; and prepared once is prepared for good.
void prepareHolds(const QString &text)
{
    const QString prepared = prepareAnswer(text);
    require(prepared == refPrepare(text));
    require(prepareAnswer(prepared) == prepared);
    require(prepared.normalized(QString::NormalizationForm_C) == prepared);
    for (const QString &point : refCodePoints(prepared)) {
        const QChar::Category category = refCategory(point);
        require(category != QChar::Other_Format);
        require(category != QChar::Separator_Space || point == QStringLiteral(" "));
    }
    require(validUtf16(prepared));
}

void squeezeHolds(const QString &text)
{
    const QString squeezed = squeezeSpaces(text);
    require(!squeezed.contains(QLatin1String("  ")));
    require(withoutSpaces(squeezed) == withoutSpaces(text));
    require(squeezeSpaces(squeezed) == squeezed);
    require(validUtf16(squeezed) || !validUtf16(text));
}

void fullStopHolds(const QString &text)
{
    const NormalisedText result = checkFullStop(text);
    require(!result.text.isEmpty());
    const QChar last = result.text.back();
    require(last == QLatin1Char('.') || last == QLatin1Char('?') || last == QLatin1Char('!'));
    require(validUtf16(result.text) || !validUtf16(text));
}

void capitalHolds(const QString &text)
{
    const QString trimmed = trimSpaces(text);
    const NormalisedText result = checkCapital(text);
    require(validUtf16(result.text) || !validUtf16(text));
    if (trimmed.isEmpty()) {
        require(result.text == text && !result.warn);
        return;
    }
    // Only the first code point may change, and it stays one code point.
    const auto widthOf = [](const QString &t) {
        return t.size() > 1 && t.at(0).isHighSurrogate() && t.at(1).isLowSurrogate() ? 2 : 1;
    };
    const qsizetype width = widthOf(trimmed);
    const qsizetype newWidth = widthOf(result.text);
    require(result.text.mid(newWidth) == trimmed.mid(width));
    require(result.warn == (result.text.left(newWidth) != trimmed.left(width)));
}
} // namespace
} // namespace virbo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = FuzzInput(data, size).rest();
    prepareHolds(text);
    squeezeHolds(text);
    fullStopHolds(text);
    capitalHolds(text);
    return 0;
}
