#pragma once

#include <QApplication>

#include <memory>

namespace virbo {

// Makes the program's QApplication. Where the window system cannot be reached (no display
// set, or none answering), it says so in one line on standard error and ends the program
// with status 2, where Qt would abort with advice to reinstall. Qt's messages of the start
// are passed on as they came otherwise.
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);

} // namespace virbo
