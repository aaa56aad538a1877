#pragma once

#include <QStringList>
#include <QWidget>

namespace virbo {

class AnnouncedLine;

// Says a line to a screen reader without showing anything. A widget of no size stands for a
// status bar, with one notification in it, the line: Orca 43 speaks a notification as it
// appears, and one in a status bar without the word "notification". The line appears through
// accessibility events alone, so no widget is shown or hidden per line. Qt 6.4 tells a screen
// reader that a field's name or description changed without the new text, so Orca would say
// nothing of those.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    // The line goes out through the announcer of the widget's window, made when first needed;
    // an empty line says nothing.
    static void announce(QWidget &inWindow, const QString &line);
    // The parts as sentences, each said once: empty parts are left out, and a part that ends
    // in no mark of its own gets a full stop.
    static void announce(QWidget &inWindow, const QStringList &parts);
    // The window's announcer, if it has one.
    static Announcer *of(const QWidget &window);

    // A window that announces from its start makes its announcer with its controls.
    explicit Announcer(QWidget *window);

private:
    void say(const QString &line);

    AnnouncedLine *line_;
};

// The parts joined as Announcer says them.
QString spokenSentences(const QStringList &parts);

// Whether a screen reader says the field with its item by itself at the end of a step: Orca
// does when the field has taken the focus, and when a message box closed and the field has the
// focus as its window comes back. A window leaves that part out of what it announces. Never
// in a web page, which has no accessibility bridge.
bool readerSaysField(const QWidget &field, const QWidget *focusBefore, bool boxShown);

// Where the learner is in a run of known length: "3 of 10".
QString placeInRun(int place, int count);

} // namespace virbo
