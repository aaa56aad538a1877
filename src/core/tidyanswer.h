#pragma once

#include <QList>
#include <QString>

namespace virbo {

struct TidiedAnswer
{
    // A reminder of what the tidying put right, with the field's text under its box and once
    // it is closed: the full stop is put in after its box, the capital before.
    struct Reminder
    {
        enum class Kind { FullStop, Capital } kind;
        QString under;
        QString after;
    };
    QString text;
    QList<Reminder> reminders; // in the order they are shown
};

// Next's steps on a typed sentence before it is judged: the text prepared (prepareAnswer), its
// runs of spaces squeezed, the full stop checked and then the capital, each with its reminder.
TidiedAnswer tidyAnswer(const QString &typed);

} // namespace virbo
