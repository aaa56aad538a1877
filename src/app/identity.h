#pragma once

class QApplication;

namespace virbo {

// Gives the program the name, version and desktop file name its desktop entry and AppStream
// data carry, and handles --help and --version (Qt's standard options; anything else is
// refused as Qt's parser refuses it). Returns only when the program is to start.
void setUpIdentity(QApplication &app);

} // namespace virbo
