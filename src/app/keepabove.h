#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace virbo {

// Keeps one window in front of the program's others where the window system ignores the
// stacking hints and raises whatever is clicked (a web page): each time another window is
// activated, the kept one is raised again, without taking the focus.
class KeepAbove : public QObject
{
public:
    // Watches the application for as long as the window is open.
    void keep(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> kept;
};

} // namespace virbo
