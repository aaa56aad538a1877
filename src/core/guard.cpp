#include "guard.h"

#include <QLoggingCategory>

namespace virbo {

namespace {
// Off by default: the learner never sees a failure, a developer asks for it by name.
Q_LOGGING_CATEGORY(guardedLog, "virbo.guarded", QtCriticalMsg)
} // namespace

void logCaught(const std::exception &failure) noexcept
{
    // The message may fail to be made, and the handler must still stop quietly.
    try {
        qCWarning(guardedLog, "a handler stopped: %s", failure.what());
    } catch (...) {
    }
}

} // namespace virbo
