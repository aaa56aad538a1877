#pragma once

#include <QString>

namespace virbo {

// The pure text steps that tidy a typed sentence before it is compared.

// What every exercise makes of the learner's text before it judges it, reminds of anything,
// or logs it: the same letters by Unicode's definition (NFC, not NFKC: a full-width letter
// stays itself), the characters that draw nothing (category Cf: zero-width space and
// joiners, soft hyphen, byte-order mark, word joiner...) gone, and every space separator
// (category Zs: no-break space, the typographic spaces, ideographic space...) the plain
// space U+0020. Read by code point: a lone surrogate is the replacement character U+FFFD.
// Nothing else changes:
// tabs, line breaks, case and accents stay exact.
QString prepareAnswer(const QString &typed);

// Removes the space character (U+0020) at both ends; tabs and line breaks stay.
QString trimSpaces(const QString &text);

// The comparison of every exercise: exact, once the spaces at both ends of the typed text
// are gone.
bool answerMatches(const QString &typed, const QString &expected);

// Every run of spaces becomes one space (also at the ends).
QString squeezeSpaces(const QString &text);

struct NormalisedText
{
    QString text;
    bool warn = false; // the caller shows its reminder
};

// Trimmed; one space before a final ".", "?" or "!" dropped; "." added (with warn) when no
// final mark is left.
NormalisedText checkFullStop(const QString &text);

// Trimmed, first code point upper-cased; warn when that changed it. A text of spaces only
// is returned as it was.
NormalisedText checkCapital(const QString &text);

} // namespace virbo
