#pragma once

namespace virbo {

// Where the desktop asks for ibus, picks the program's own build of Qt's ibus input context
// (Debian 12's crashes on keys an input method hands back with Control, such as Ctrl+Return),
// and Qt's compose input context where that build is missing. Called before the QApplication
// exists, which makes the input context.
void chooseInputContext();

} // namespace virbo
