#pragma once

#include "exercises/gapfill/core/gaprun.h"

#include <QString>
#include <QTest>

#include <climits>
#include <optional>

namespace virbo {

// Where a step sends the focus, in words a failure can show: "stays", "gap 3" or "Start".
inline QString focusOf(const GapStep &step)
{
    switch (step.focus) {
    case GapStep::Focus::Stays:
        return QStringLiteral("stays");
    case GapStep::Focus::Gap:
        return QStringLiteral("gap %1").arg(step.focusGap);
    case GapStep::Focus::StartButton:
        break;
    }
    return QStringLiteral("Start");
}

// A message as one line, "stop, beep: It is wrong. Try again."; empty for none.
inline QString messageOf(const std::optional<Message> &message)
{
    if (!message)
        return QString();
    const char *icons[] = {"information", "exclamation", "stop"};
    return QStringLiteral("%1%2: %3")
        .arg(QLatin1String(icons[int(message->icon)]),
             message->beep ? QStringLiteral(", beep") : QString(), message->text);
}

inline QString messageOf(MessageIcon icon, const QString &text, bool beep = false)
{
    return messageOf(Message{icon, text, beep});
}

// A table of gap numbers outside a text of `gapCount` gaps, the extremes of int among them.
inline void addGapsOutsideTheText(int gapCount)
{
    QTest::addColumn<int>("gap");
    for (int gap : {-1, gapCount, INT_MAX, INT_MIN})
        QTest::addRow("%d", gap) << gap;
}

} // namespace virbo
