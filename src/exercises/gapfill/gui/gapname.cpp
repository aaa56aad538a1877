#include "gapname.h"

#include <QLineEdit>

namespace virbo {

void nameGap(QLineEdit &gap, int number, int count, bool done)
{
    const QString name = QStringLiteral("Gap %1 of %2%3")
                             .arg(number)
                             .arg(count)
                             .arg(done ? QStringLiteral(", done") : QString());
    // Qt 6.4 tells a screen reader of every call, changed or not: a restart renaming all gaps
    // alike floods it, and it drops the announcement that follows.
    if (gap.accessibleName() != name)
        gap.setAccessibleName(name);
}

} // namespace virbo
