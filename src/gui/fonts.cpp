#include "fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace virbo {

namespace {
struct Families
{
    QString sans;
    QString serif;
};

// Looked up among the installed families: QFontDatabase::hasFamily would first resolve the
// name as an alias, a fontconfig substitution that costs more than the rest of the start-up.
QString firstInstalled(const QStringList &installed, const QString &wanted, const QString &fallback)
{
    return installed.contains(wanted, Qt::CaseInsensitive) ? wanted : fallback;
}

// The faces the layouts resolve to and the one of menus and message boxes on Windows, and the
// names of their files in a shipped fonts folder. DejaVu Serif is not among them: it stands in
// for Liberation Serif only where that is missing, and Liberation Serif is shipped.
struct Shipped
{
    QLatin1String family;
    QLatin1String fileStem;
};
constexpr Shipped shippedFaces[] = {
    {QLatin1String("Liberation Sans"), QLatin1String("LiberationSans")},
    {QLatin1String("Liberation Serif"), QLatin1String("LiberationSerif")},
    {QLatin1String("DejaVu Sans"), QLatin1String("DejaVuSans")},
};

const Families &families()
{
    static const Families resolved = [] {
        const QStringList installed =
            withShippedFaces(QFontDatabase::families(),
                             QCoreApplication::applicationDirPath() + QLatin1String("/fonts"));
        return Families{firstInstalled(installed, QStringLiteral("Liberation Sans"),
                                       QStringLiteral("DejaVu Sans")),
                        firstInstalled(installed, QStringLiteral("Liberation Serif"),
                                       QStringLiteral("DejaVu Serif"))};
    }();
    return resolved;
}
} // namespace

QStringList withShippedFaces(QStringList installed, const QString &folder)
{
    const QDir shipped(folder);
    if (!shipped.exists())
        return installed;
    const QStringList files = shipped.entryList({QStringLiteral("*.ttf")}, QDir::Files);
    for (const Shipped &face : shippedFaces) {
        if (installed.contains(face.family, Qt::CaseInsensitive))
            continue;
        for (const QString &file : files) {
            // One face's styles: "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", not "DejaVuSansMono".
            if (file != face.fileStem + QLatin1String(".ttf") &&
                !file.startsWith(face.fileStem + QLatin1Char('-')))
                continue;
            installed += QFontDatabase::applicationFontFamilies(
                QFontDatabase::addApplicationFont(shipped.filePath(file)));
        }
    }
    return installed;
}

QString layoutFamily(const QString &designed)
{
    const bool serif =
        designed == QLatin1String("MS Serif") || designed == QLatin1String("Times New Roman");
    return serif ? families().serif : families().sans;
}

void resolveLayoutFonts()
{
    families();
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // Menus and message boxes take the application's font, which the layouts do not name.
    // Windows' own (or the browser build's, Vera) would set them apart from the windows;
    // Linux desktops default to this one.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif
}

} // namespace virbo
