#include "testapp.h"

#include "app/aboutbox.h"
#include "app/menuwindow.h"
#include "gui/fonts.h"
#include "windowroles.h"

#include <QPushButton>
#include <QTest>

namespace virbo {

QWidget *TestApp::openWindow(int window)
{
    if (window != 0 && window != 7) {
        shell.goToExercise(window, nullptr);
        return shell.exerciseWindow();
    }
    shell.start();
    if (window == 0)
        return static_cast<QWidget *>(shell.menu());
    shell.openAbout();
    return static_cast<QWidget *>(shell.about());
}

QWidget *TestApp::openWithRun(int window)
{
    QWidget *shown = openWindow(window);
    if (QPushButton *start = startButtonOf(shown))
        QTest::mouseClick(start, Qt::LeftButton);
    return shown;
}

void initTestFonts()
{
    resolveLayoutFonts();
}

void addWindowRows()
{
    QTest::addColumn<int>("window");
    QTest::newRow("menu") << 0;
    QTest::newRow("about") << 7;
    for (int exercise = 1; exercise <= 6; ++exercise)
        QTest::addRow("exercise %d", exercise) << exercise;
}

} // namespace virbo
