#pragma once

#include <QString>

namespace virbo {

// In a web page, a line for a screen reader goes to the page's live region: Qt 6.4 for
// WebAssembly has no accessibility bridge, so the browser sees the windows as one picture.
// Elsewhere it does nothing; the accessibility bridge tells the screen reader.
void sayOnPage(const QString &line);

} // namespace virbo
