#pragma once

#include <QWidget>

namespace virbo {

// The plain background window that stays behind everything for the whole run.
// The window `hatter` (its objectName).
class BackgroundWindow : public QWidget
{
    Q_OBJECT

public:
    BackgroundWindow();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // On X the server fills the window with its background colour, so it never needs a
    // buffer of its own the size of the screen.
    bool serverPaints = false;
};

} // namespace virbo
