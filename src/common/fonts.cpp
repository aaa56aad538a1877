#include "fonts.h"

#include <QFont>
#include <QStringList>

void substituteLayoutFonts()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList serif{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    for (const char *name : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitutions(QLatin1String(name), sans);
    for (const char *name : {"MS Serif", "Times New Roman"})
        QFont::insertSubstitutions(QLatin1String(name), serif);
}
