#pragma once

namespace virbo {

// With a screen reader on, Qt's bridge to it holds each key press until the reader has seen
// it and then posts a copy, while a shortcut is matched as its key comes in: Alt+H opens the
// Help menu before the held Alt press arrives, and a menu closes at an Alt press. From here
// on, an Alt press that comes after the shortcut it began is dropped.
void dropLateAltPresses();

} // namespace virbo
