#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace virbo {

// The text steps written out the plain way, step by step and slowly, to hold the program's
// own against.

// The code points of a text, each as its code units: a lone surrogate is one of its own.
inline QStringList refCodePoints(const QString &text)
{
    QStringList points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        points.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return points;
}

inline QChar::Category refCategory(const QString &point)
{
    return QChar::category(point.size() == 2 ? QChar::surrogateToUcs4(point.at(0), point.at(1))
                                             : char32_t(point.at(0).unicode()));
}

// The text before anything judges it: first what draws nothing (Cf) goes, then every space
// separator (Zs) becomes the plain space and a lone surrogate the replacement character,
// then the letters are composed (NFC).
inline QString refPrepare(const QString &text)
{
    QStringList points = refCodePoints(text);
    points.removeIf([](const QString &point) { return refCategory(point) == QChar::Other_Format; });
    for (QString &point : points) {
        if (refCategory(point) == QChar::Separator_Space)
            point = QStringLiteral(" ");
        else if (refCategory(point) == QChar::Other_Surrogate)
            point = QString(QChar(QChar::ReplacementCharacter));
    }
    return points.join(QString()).normalized(QString::NormalizationForm_C);
}

inline QString refTrim(QString text)
{
    while (text.startsWith(QLatin1Char(' ')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Delete the first of two spaces in a row until there are none.
inline QString refSqueeze(QString text)
{
    for (qsizetype at = text.indexOf(QLatin1String("  ")); at >= 0;
         at = text.indexOf(QLatin1String("  ")))
        text.remove(at, 1);
    return text;
}

// The first open gap after `gap`, going round the text once; -1 when every gap is locked.
template <std::size_t N> int refNextOpen(const std::array<bool, N> &locked, int gap)
{
    const int count = int(N);
    for (int step = 1; step <= count; ++step)
        if (!locked[std::size_t((gap + step) % count)])
            return (gap + step) % count;
    return -1;
}

struct RefStep
{
    QString text;
    bool warn;
};

inline bool refFinalMark(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?')) ||
           text.endsWith(QLatin1Char('!'));
}

inline RefStep refFullStop(const QString &field)
{
    QString text = refTrim(field);
    for (const char *spaced : {" .", " ?", " !"})
        if (text.endsWith(QLatin1String(spaced))) {
            text.remove(text.size() - 2, 1);
            break;
        }
    const bool warn = !refFinalMark(text);
    if (warn)
        text += QLatin1Char('.');
    return {text, warn};
}

// The first character is the first code point; a lone surrogate has no capital.
inline RefStep refCapital(const QString &field)
{
    const QString text = refTrim(field);
    if (text.isEmpty())
        return {field, false};
    const bool pair =
        text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    const QString first = text.left(pair ? 2 : 1);
    QString upper = first;
    if (pair || !first.at(0).isSurrogate()) {
        const char32_t code = pair ? QChar::surrogateToUcs4(first.at(0), first.at(1))
                                   : char32_t(first.at(0).unicode());
        const char32_t capital = QChar::toUpper(code);
        upper = QChar::requiresSurrogates(capital) ? QString(QChar(QChar::highSurrogate(capital))) +
                                                         QChar(QChar::lowSurrogate(capital))
                                                   : QString(QChar(char16_t(capital)));
    }
    return {upper + text.mid(first.size()), upper != first};
}

} // namespace virbo
