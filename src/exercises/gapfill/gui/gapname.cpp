#include "gapname.h"

#include <QLineEdit>

namespace virbo {

QString gapName(int number, int count, bool done)
{
    return QStringLiteral("Gap %1 of %2%3")
        .arg(number)
        .arg(count)
        .arg(done ? QStringLiteral(", done") : QString());
}

void nameGap(QLineEdit &gap, int number, int count, bool done)
{
    const QString name = gapName(number, count, done);
    // Qt 6.4 tells a screen reader of every call, changed or not: a restart renaming all gaps
    // alike floods it, and it drops the announcement that follows.
    if (gap.accessibleName() != name)
        gap.setAccessibleName(name);
}

} // namespace virbo
