#include "gapname.h"

#include <QLineEdit>

void nameGap(QLineEdit &gap, int number, int count, bool done)
{
    gap.setAccessibleName(QStringLiteral("Gap %1 of %2%3")
                              .arg(number)
                              .arg(count)
                              .arg(done ? QStringLiteral(", done") : QString()));
}
