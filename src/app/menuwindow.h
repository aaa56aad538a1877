#pragma once

#include <QMainWindow>

class QAction;
class QPushButton;

namespace virbo {

class MenuActions;
class Toolkit;
struct AppState;

// The exercise menu: six picture buttons, End, and Help / About.
// The window `alap` (its objectName).
class MenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MenuWindow(const AppState &state, Toolkit &toolkit, MenuActions &shell);

    QPushButton *exerciseButton(int exercise) const; // 1 to 6
    QPushButton *endButton() const { return end; }
    QAction *aboutAction() const { return about; }

private:
    void load();
    void buildControls();

    const AppState &state;
    Toolkit &toolkit;
    MenuActions &shell;
    QPushButton *buttons[6]{};
    QPushButton *end = nullptr;
    QAction *about = nullptr;
};

} // namespace virbo
