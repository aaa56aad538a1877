#include "quitprogram.h"

#include <QCoreApplication>

#ifdef Q_OS_WASM
#include <emscripten.h>
#endif

namespace virbo {

void quitProgram()
{
#ifdef Q_OS_WASM
    EM_ASM({
        if (Module.virboEnded)
            Module.virboEnded();
    });
#endif
    QCoreApplication::quit();
}

} // namespace virbo
