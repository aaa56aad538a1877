#pragma once

#include <QString>

namespace virbo {

// The wording of the About box that is ours to choose, kept in one place.
namespace aboutwording {
inline const QString textbookTitle = QStringLiteral("Hungarian for Foreigners");
inline const QString authorship = QStringLiteral("The Virbo team\nBudapest, 2026");
inline const QString firstParagraph = QStringLiteral(
    "This program is the first (trial) version of one part of a multimedia package being "
    "developed on the basis of a textbook of Hungarian for foreigners: \"Hungarian for "
    "Foreigners\" by its authors, published by an example publisher (2025, 2026).");
inline const QString secondParagraph = QStringLiteral(
    "The program may be used and passed on free of charge for learning and teaching, "
    "unchanged and with this notice. It can be obtained from its authors at the address "
    "below.");
inline const QString contactAddress = QStringLiteral("virbo@example.org");
} // namespace aboutwording

} // namespace virbo
