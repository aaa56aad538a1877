#include "qttoolkit.h"

#include "core/draw.h"
#include "inbrowser.h"
#include "pagespeech.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace virbo {

namespace {
// A window manager shortens a title that does not fit; a short text would make the box too
// narrow for its title beside the title bar's icon and buttons.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4 + 140;
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}
} // namespace

QtToolkit::QtToolkit() : generator(quint32(QDateTime::currentMSecsSinceEpoch())) {}

void QtToolkit::showMessageBox(QWidget *parent, Icon icon, const QString &title,
                               const QString &text)
{
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                                  QMessageBox::Critical};
    // The texts keep their CR LF pairs; a label wants plain line breaks.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(icons[int(icon)], title, shown, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    // A screen reader reads a box on the desktop by itself; a page's box is only pixels.
    sayOnPage(title.trimmed() + QLatin1String(": ") + shown);
    box.exec();
    // A web page gives the keys back to no window once the box is gone: the learner would
    // type into nothing until a click.
    if (parent && inBrowser())
        parent->window()->activateWindow();
}

void QtToolkit::beep()
{
    QApplication::beep();
}

void QtToolkit::setTopmost(QWidget *window, bool on)
{
    if (!window)
        return;
    // On a shown window, changing the widget's flags would re-create the native window;
    // the QWindow flag changes the band in place.
    if (QWindow *handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

QSize QtToolkit::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QRect QtToolkit::availableArea(const QWidget &window)
{
    const QScreen *screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

int QtToolkit::randomInt(int lo, int hi)
{
    return drawWhole(lo, hi, generator.generateDouble());
}

} // namespace virbo
