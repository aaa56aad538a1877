#pragma once

namespace virbo {

// Whether the program runs in a web page (Qt for WebAssembly), where the page is the
// desktop: no window manager, one flat stack of windows that a click raises.
bool inBrowser();

} // namespace virbo
