#include "centerform.h"

#include "toolkit.h"

#include <QWidget>

namespace virbo {

void CenterForm(QWidget &window, Toolkit &toolkit)
{
    const QSize screen = toolkit.screenSize();
    window.move((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
}

} // namespace virbo
