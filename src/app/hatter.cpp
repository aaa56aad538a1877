#include "hatter.h"

#include "common/artwork.h"
#include "common/controls.h"

Hatter::Hatter()
{
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   V I R B O  !"));
    // Behind every other window, whatever the learner clicks.
    setWindowFlag(Qt::WindowStaysOnBottomHint);
    setWindowIcon(applicationIcon());
    setFormBackground(this, QColor(0xE0, 0xE0, 0xE0));
}
