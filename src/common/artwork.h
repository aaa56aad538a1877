#pragma once

#include <QIcon>
#include <QString>

class QSvgRenderer;

namespace virbo {

// The SVG pictures compiled into the program, by file name ("telephone.svg"). Each is
// parsed once and kept for the rest of the run.
QSvgRenderer *artwork(const QString &name);

// The telephone icon every window carries.
QIcon applicationIcon();

} // namespace virbo
