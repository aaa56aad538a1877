#include "pagespeech.h"

#ifdef Q_OS_WASM
#include <emscripten.h>

// The page (packaging/web/loader.js) answers for its live region; a page without one drops it.
EM_JS(void, virbo_say_on_page, (const char16_t *line), {
    if (Module.virboSay)
        Module.virboSay(UTF16ToString(line));
});
#endif

namespace virbo {

void sayOnPage(const QString &line)
{
#ifdef Q_OS_WASM
    virbo_say_on_page(reinterpret_cast<const char16_t *>(line.utf16()));
#else
    Q_UNUSED(line);
#endif
}

} // namespace virbo
