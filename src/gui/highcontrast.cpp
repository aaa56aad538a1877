#include "highcontrast.h"

#include "palettes.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(VIRBO_DESKTOP_PORTAL)
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#endif

namespace virbo {

namespace {
std::function<bool()> &probeInUse()
{
    static std::function<bool()> probe;
    return probe;
}

#ifndef Q_OS_WIN
// GNOME's own themes for it are HighContrast and HighContrastInverse.
bool highContrastTheme(const QString &theme)
{
    return theme.startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}
#endif

#ifdef Q_OS_WIN
bool systemSetting()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}
#elif defined(VIRBO_DESKTOP_PORTAL)
const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");

// One gsettings value as the portal's Settings interface gives it; invalid where there is none.
QVariant portalSetting(const QString &group, const QString &key)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Only a portal that runs: starting one would hold the program's start.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(portal))
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(
        portal, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << group << key;
    const QDBusReply<QDBusVariant> reply = bus.call(call, QDBus::Block, 1000);
    if (!reply.isValid())
        return {};
    // The value comes wrapped once more than the interface says.
    QVariant value = reply.value().variant();
    if (value.canConvert<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// GTK_THEME overrides the desktop's theme for GTK, and so here.
QString gtkTheme()
{
    const QString chosen = qEnvironmentVariable("GTK_THEME");
    if (!chosen.isEmpty())
        return chosen;
    const QVariant theme =
        portalSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme"));
    return theme.typeId() == QMetaType::QString ? theme.toString() : QString();
}

bool systemSetting()
{
    const QVariant on = portalSetting(QStringLiteral("org.gnome.desktop.a11y.interface"),
                                      QStringLiteral("high-contrast"));
    return (on.typeId() == QMetaType::Bool && on.toBool()) || highContrastTheme(gtkTheme());
}
#else
QString gtkTheme()
{
    return qEnvironmentVariable("GTK_THEME");
}

bool systemSetting()
{
    return highContrastTheme(gtkTheme());
}
#endif
} // namespace

bool systemAsksHighContrast()
{
    const std::function<bool()> &probe = probeInUse();
    return probe ? probe() : systemSetting();
}

QPalette systemHighContrastColours()
{
    // What the system gives, without the application's own.
    QApplication::setPalette(QPalette());
    QPalette system = QApplication::palette();
#ifdef Q_OS_WIN
    // Qt greys disabled text half-way to the background, too faint on black: the system's own
    // greyed text is made to be read.
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const QColor greyed(GetRValue(grey), GetGValue(grey), GetBValue(grey));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        system.setColor(QPalette::Disabled, role, greyed);
    return system;
#else
    // HighContrastInverse is white on black; Qt sees no dark palette in it.
    return highContrastPalette(system.color(QPalette::Window).lightness() < 128 ||
                               gtkTheme().endsWith(QLatin1String("Inverse"), Qt::CaseInsensitive));
#endif
}

void setHighContrastProbe(std::function<bool()> probe)
{
    probeInUse() = std::move(probe);
}

} // namespace virbo
