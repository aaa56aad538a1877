#include "hatter.h"

#include "common/artwork.h"
#include "common/controls.h"

Hatter::Hatter()
{
    setObjectName(QStringLiteral("hatter"));
    setWindowTitle(QStringLiteral("   V I R B O  !"));
    setWindowIcon(applicationIcon());
    setFormBackground(this, QColor(0xE0, 0xE0, 0xE0));
}
