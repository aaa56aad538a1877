#pragma once

#include <exception>
#include <utility>

namespace virbo {

// What a guarded handler's failure said, under the logging category "virbo.guarded", whose
// warnings are off unless asked for (QT_LOGGING_RULES="virbo.guarded.warning=true").
void logCaught(const std::exception &failure) noexcept;

// Runs an event handler; a failure inside stops it where it is, with no word to the learner.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception &failure) {
        logCaught(failure);
    }
}

} // namespace virbo
