#include "windowroles.h"

#include "exercises/drill/gui/drillwindow.h"
#include "exercises/ex1/gui/ex1window.h"
#include "exercises/gapfill/gui/ex5window.h"
#include "exercises/gapfill/gui/ex6window.h"

namespace virbo {

QPushButton *startButtonOf(QWidget *window)
{
    if (auto *one = qobject_cast<Ex1Window *>(window))
        return one->startButton();
    if (auto *drill = qobject_cast<DrillWindow *>(window))
        return drill->startButton();
    if (auto *five = qobject_cast<Ex5Window *>(window))
        return five->startButton();
    if (auto *six = qobject_cast<Ex6Window *>(window))
        return six->startButton();
    return nullptr;
}

QLineEdit *answerFieldOf(QWidget *window)
{
    if (auto *one = qobject_cast<Ex1Window *>(window))
        return one->endingField();
    if (auto *drill = qobject_cast<DrillWindow *>(window))
        return drill->drillRun().exerciseMode() == 3 ? drill->verbField() : drill->answerLine();
    if (auto *five = qobject_cast<Ex5Window *>(window))
        return five->gaps().front();
    if (auto *six = qobject_cast<Ex6Window *>(window))
        return six->gaps().front();
    return nullptr;
}

} // namespace virbo
