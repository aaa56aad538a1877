#include "announcer.h"

#include "pagespeech.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace virbo {

namespace {
QAccessibleInterface *notificationFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}
} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

Announcer *Announcer::of(const QWidget &window)
{
    return window.findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
}

void Announcer::announce(QWidget &inWindow, const QString &line)
{
    QWidget *window = inWindow.window();
    Announcer *announcer = of(*window);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->setAccessibleName(line);
    sayOnPage(line);
    // A screen reader speaks a notification when it appears, so each line shows it again.
    announcer->hide();
    if (!line.isEmpty())
        announcer->show();
}

} // namespace virbo
