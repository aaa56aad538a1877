// The floor Virbo's start-up is measured against: one window, one label, one button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A bare Qt window")));
    layout->addWidget(new QPushButton(QStringLiteral("&OK")));
    window.show();
    return app.exec();
}
