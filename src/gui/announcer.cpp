#include "announcer.h"

#include "inbrowser.h"
#include "pagespeech.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace virbo {

// The notification of an announcer: an object a screen reader sees, not a widget.
class AnnouncedLine : public QObject
{
    Q_OBJECT
public:
    explicit AnnouncedLine(Announcer *announcer) : QObject(announcer) {}
    QString text;
    bool onShow = false;
};

namespace {
class LineInterface : public QAccessibleObject
{
public:
    explicit LineInterface(AnnouncedLine *line) : QAccessibleObject(line) {}
    AnnouncedLine *line() const { return static_cast<AnnouncedLine *>(object()); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(line()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? line()->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !line()->onShow;
        state.readOnly = true;
        return state;
    }
};

class StatusInterface : public QAccessibleWidget
{
public:
    explicit StatusInterface(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
    {}
    AnnouncedLine *line() const { return widget()->findChild<AnnouncedLine *>(); }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(line()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == line() ? 0 : -1;
    }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new StatusInterface(announcer);
    if (auto *line = qobject_cast<AnnouncedLine *>(object))
        return new LineInterface(line);
    return nullptr;
}

void tell(AnnouncedLine *line, QAccessible::Event kind)
{
    QAccessibleEvent event(line, kind);
    QAccessible::updateAccessibility(&event);
}

bool endsInMark(const QString &text)
{
    static const QString marks = QStringLiteral(".?!:;…");
    return !text.isEmpty() && marks.contains(text.back());
}
} // namespace

QString spokenSentences(const QStringList &parts)
{
    QStringList sentences;
    for (const QString &part : parts) {
        QString text = part.simplified();
        if (text.isEmpty())
            continue;
        if (!endsInMark(text))
            text += QLatin1Char('.');
        sentences.append(text);
    }
    return sentences.join(QLatin1Char(' '));
}

bool readerSaysField(const QWidget &field, const QWidget *focusBefore, bool boxShown)
{
    // In a web page the reader hears the page's live region only. The window's focus widget,
    // since after a box the window may not be active again yet.
    return !inBrowser() && field.window()->focusWidget() == &field &&
           (&field != focusBefore || boxShown);
}

QString placeInRun(int place, int count)
{
    return QStringLiteral("%1 of %2").arg(place).arg(count);
}

Announcer::Announcer(QWidget *window) : QWidget(window), line_(new AnnouncedLine(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Shown with its window once, and never again: a show asks the X server for the pointer.
    show();
}

Announcer *Announcer::of(const QWidget &window)
{
    return window.findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
}

void Announcer::announce(QWidget &inWindow, const QString &line)
{
    if (line.isEmpty())
        return;
    QWidget *window = inWindow.window();
    Announcer *announcer = of(*window);
    if (!announcer)
        announcer = new Announcer(window);
    announcer->say(line);
}

void Announcer::announce(QWidget &inWindow, const QStringList &parts)
{
    announce(inWindow, spokenSentences(parts));
}

void Announcer::say(const QString &line)
{
    sayOnPage(line);
    // The line said before leaves, and the new one appears: a screen reader speaks a
    // notification as it appears. The name changes in between, so that a reader that keeps
    // names hears the new one.
    if (line_->onShow) {
        line_->onShow = false;
        tell(line_, QAccessible::ObjectHide);
    }
    if (line_->text != line) {
        line_->text = line;
        tell(line_, QAccessible::NameChanged);
    }
    line_->onShow = true;
    tell(line_, QAccessible::ObjectShow);
}

} // namespace virbo

#include "announcer.moc"
