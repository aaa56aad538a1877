#include "normalise.h"

namespace virbo {

namespace {
const QChar space = QLatin1Char(' ');

bool isFinalMark(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('!');
}
} // namespace

QString prepareAnswer(const QString &typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar unit = typed.at(i);
        const bool pair =
            unit.isHighSurrogate() && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(unit, typed.at(i + 1)) : unit.unicode();
        switch (QChar::category(code)) {
        case QChar::Other_Format:
            break;
        case QChar::Separator_Space:
            kept.append(space);
            break;
        case QChar::Other_Surrogate:
            // A lone half, drawn as the replacement character; kept as a half, it could pair
            // with another once the characters between them are gone, and be a new letter.
            kept.append(QChar(QChar::ReplacementCharacter));
            break;
        default:
            kept.append(unit);
            if (pair)
                kept.append(typed.at(i + 1));
        }
        if (pair)
            ++i;
    }
    // After the removal, so that an accent with an invisible character before it still
    // joins its letter.
    return kept.normalized(QString::NormalizationForm_C);
}

QString trimSpaces(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first) == space)
        ++first;
    while (last > first && text.at(last - 1) == space)
        --last;
    return text.mid(first, last - first);
}

bool answerMatches(const QString &typed, const QString &expected)
{
    return trimSpaces(typed) == expected;
}

QString squeezeSpaces(const QString &text)
{
    // One pass gives what deleting the first of two spaces until none are left gives.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == space && !out.isEmpty() && out.back() == space)
            continue;
        out.append(c);
    }
    return out;
}

NormalisedText checkFullStop(const QString &text)
{
    NormalisedText result{trimSpaces(text)};
    QString &t = result.text;
    if (t.size() >= 2 && t.at(t.size() - 2) == space && isFinalMark(t.back()))
        t.remove(t.size() - 2, 1);
    if (t.isEmpty() || !isFinalMark(t.back())) {
        result.warn = true;
        t.append(QLatin1Char('.'));
    }
    return result;
}

NormalisedText checkCapital(const QString &text)
{
    const QString trimmed = trimSpaces(text);
    if (trimmed.isEmpty())
        return {text, false};
    // Upper-case the whole first code point so a surrogate pair is never split.
    const QChar lead = trimmed.at(0);
    if (lead.isSurrogate() &&
        !(lead.isHighSurrogate() && trimmed.size() > 1 && trimmed.at(1).isLowSurrogate()))
        return {trimmed, false}; // a broken pair has no capital
    const char32_t first =
        lead.isHighSurrogate() ? QChar::surrogateToUcs4(lead, trimmed.at(1)) : lead.unicode();
    const qsizetype width = QChar::requiresSurrogates(first) ? 2 : 1;
    const char32_t upper = QChar::toUpper(first);
    // Built from its code units: QString::fromUcs4 would turn a noncharacter into U+FFFD.
    const auto head = QChar::fromUcs4(upper);
    return {QStringView(head).toString() + trimmed.mid(width), upper != first};
}

} // namespace virbo
