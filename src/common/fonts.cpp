#include "fonts.h"

#include <QFontDatabase>

namespace virbo {

namespace {
struct Families
{
    QString sans;
    QString serif;
};

QString firstInstalled(const QString &wanted, const QString &fallback)
{
    return QFontDatabase::hasFamily(wanted) ? wanted : fallback;
}

const Families &families()
{
    static const Families resolved{
        firstInstalled(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")),
        firstInstalled(QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"))};
    return resolved;
}
} // namespace

QString layoutFamily(const QString &designed)
{
    const bool serif =
        designed == QLatin1String("MS Serif") || designed == QLatin1String("Times New Roman");
    return serif ? families().serif : families().sans;
}

void substituteLayoutFonts()
{
    families();
}

} // namespace virbo
