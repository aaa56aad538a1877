#include "toolkit.h"

#include "windowlife.h"

#include <stdexcept>

int Toolkit::drawFrom(const QList<int> &candidates)
{
    if (candidates.isEmpty())
        throw std::out_of_range("nothing left to draw");
    return candidates.at(randomInt(0, int(candidates.size()) - 1));
}

void Toolkit::messageBox(QWidget *parent, Icon icon, const QString &title, const QString &text)
{
    QWidget *window = parent ? parent->window() : nullptr;
    if (WindowLife::isClosing(window))
        return;
    const DeletionHold hold(window);
    showMessageBox(parent, icon, title, text);
}
