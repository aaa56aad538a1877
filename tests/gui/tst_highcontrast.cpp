#include "gui/highcontrast.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

using namespace virbo;

// Whether the system asks for high contrast, as GNOME says it through the desktop portal (a
// portal of the test's own) or a GTK theme; nothing to read means no. An inverse theme is
// drawn white on black.
class TestHighContrast : public QObject
{
    Q_OBJECT
private slots:
    void fromTheSystem_data();
    void fromTheSystem();
    void coloursOfTheTheme_data();
    void coloursOfTheTheme();
};

namespace {
QDBusMessage toPortal(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                          QStringLiteral("/org/freedesktop/portal/desktop"),
                                          QStringLiteral("org.virbo.FakePortal"), method);
}

void setInPortal(const QString &group, const QString &key, const QVariant &value)
{
    QDBusMessage set = toPortal(QStringLiteral("Set"));
    set << group << key << QVariant::fromValue(QDBusVariant(value));
    QDBusConnection::sessionBus().call(set);
}
} // namespace

void TestHighContrast::fromTheSystem_data()
{
    QTest::addColumn<bool>("portal");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QVariant>("portalTheme");
    QTest::addColumn<QByteArray>("gtkTheme");
    QTest::addColumn<bool>("asked");
    const QVariant none;
    QTest::newRow("nothing set") << true << none << none << QByteArray() << false;
    QTest::newRow("setting on") << true << QVariant(true) << QVariant(QStringLiteral("Adwaita"))
                                << QByteArray() << true;
    QTest::newRow("setting off") << true << QVariant(false) << QVariant(QStringLiteral("Adwaita"))
                                 << QByteArray() << false;
    QTest::newRow("inverse theme")
        << true << QVariant(false) << QVariant(QStringLiteral("HighContrastInverse"))
        << QByteArray() << true;
    QTest::newRow("setting of another type")
        << true << QVariant(QStringLiteral("true")) << none << QByteArray() << false;
    QTest::newRow("theme in the environment")
        << false << none << none << QByteArray("HighContrast") << true;
    QTest::newRow("dark theme in the environment")
        << false << none << none << QByteArray("Adwaita:dark") << false;
    QTest::newRow("no portal") << false << none << none << QByteArray() << false;
}

void TestHighContrast::fromTheSystem()
{
    QFETCH(bool, portal);
    QFETCH(QVariant, setting);
    QFETCH(QVariant, portalTheme);
    QFETCH(QByteArray, gtkTheme);
    QFETCH(bool, asked);
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QDBusConnection::sessionBus().call(toPortal(QStringLiteral("Clear")));
    if (setting.isValid())
        setInPortal(QStringLiteral("org.gnome.desktop.a11y.interface"),
                    QStringLiteral("high-contrast"), setting);
    if (portalTheme.isValid())
        setInPortal(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme"),
                    portalTheme);
    // The rows without a portal come last: it leaves the bus for good.
    if (!portal)
        QDBusConnection::sessionBus().call(toPortal(QStringLiteral("Leave")));
    qputenv("GTK_THEME", gtkTheme);
    QCOMPARE(systemAsksHighContrast(), asked);
}

void TestHighContrast::coloursOfTheTheme_data()
{
    QTest::addColumn<QByteArray>("gtkTheme");
    QTest::addColumn<bool>("lightOnDark");
    QTest::newRow("HighContrast") << QByteArray("HighContrast") << false;
    QTest::newRow("HighContrastInverse") << QByteArray("HighContrastInverse") << true;
}

void TestHighContrast::coloursOfTheTheme()
{
    QFETCH(QByteArray, gtkTheme);
    QFETCH(bool, lightOnDark);
    qputenv("GTK_THEME", gtkTheme);
    const QPalette colours = systemHighContrastColours();
    QCOMPARE(colours.color(QPalette::Window).lightness() < 128, lightOnDark);
    QCOMPARE(colours.color(QPalette::WindowText).lightness() > 128, lightOnDark);
}

QTEST_MAIN(TestHighContrast)
#include "tst_highcontrast.moc"
