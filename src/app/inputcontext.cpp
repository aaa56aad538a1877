#include "inputcontext.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace virbo {

void chooseInputContext()
{
    const QByteArray requested = qgetenv("QT_IM_MODULE");
    if (requested.compare("ibus", Qt::CaseInsensitive) != 0)
        return;
    // No application object yet to ask for the program's folder.
    const QString plugins = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                            QStringLiteral("/" VIRBO_PLUGIN_DIR);
    const QString ownIbus =
        plugins +
        QStringLiteral("/platforminputcontexts/libvirboibusplatforminputcontextplugin.so");
    if (QFileInfo::exists(ownIbus)) {
        // A key of its own, so that Qt cannot pick the system's plugin of the same key instead.
        QCoreApplication::addLibraryPath(plugins);
        qputenv("QT_IM_MODULE", "virbo-ibus");
    } else {
        // Dead keys and the compose key still work; the input method's engine does not.
        qputenv("QT_IM_MODULE", "compose");
    }
}

} // namespace virbo
