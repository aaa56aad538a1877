#include "inbrowser.h"

#include <QGuiApplication>

namespace virbo {

bool inBrowser()
{
    return QGuiApplication::platformName() == QLatin1String("wasm");
}

} // namespace virbo
