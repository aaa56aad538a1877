#include "identity.h"

#include "core/qtoptions.h"

#include <QCommandLineParser>
#include <QGuiApplication>

namespace virbo {

void setUpIdentity(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("virbo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIRBO_VERSION));
    // The Wayland app_id and the X11 hints name the desktop entry, so docks show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.virbo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Drill exercises of lesson 14 for learners of Hungarian.\n"
        "With the screen reader Orca, turn on its echo by character (Preferences, Echo):\n"
        "its echo by key names the key pressed, \"apostrophe\", where the field gets \u00e1."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QString helpAll = QStringLiteral("help-all");

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Qt's own options are left for the QApplication that main makes next.
    arguments = withoutQtOptions(arguments);
    if (parser.parse(arguments) && !parser.isSet(help) && !parser.isSet(version) &&
        !parser.isSet(helpAll)) {
        return;
    }

    // From here Qt's parser answers and ends the program. The usage names the program as it was
    // called, and --help-all lists what Qt's GUI takes: both need an application object.
#ifdef Q_OS_WIN
    // A windowed program: the answer is a message box, drawn with the GUI's DPI awareness.
    QGuiApplication app(argc, argv);
    parser.process(app);
#else
    if (parser.isSet(helpAll)) {
        // The platform that shows nothing, so that this too needs no display.
        char platformOption[] = "-platform";
        char platform[] = "offscreen";
        char *guiArgv[] = {argv[0], platformOption, platform, nullptr};
        int guiArgc = 3;
        QGuiApplication app(guiArgc, guiArgv);
        parser.process(arguments);
    }
    QCoreApplication app(argc, argv);
    parser.process(arguments);
#endif
}

} // namespace virbo
