#include "identity.h"

#include <QApplication>
#include <QCommandLineParser>

namespace virbo {

void setUpIdentity(QApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("virbo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VIRBO_VERSION));
    // The Wayland app_id and the X11 hints name the desktop entry, so docks show its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.virbo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Drill exercises of lesson 14 for learners of Hungarian."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

} // namespace virbo
