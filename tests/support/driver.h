#pragma once

#include "recordingtoolkit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace virbo {

// The moves and looks every window test shares: a click, the focus, the toolkit's log, and the
// English keys that type a Hungarian text.

// A left click in the middle of the control.
void click(QWidget *control);

QWidget *focused();

// The log in short: "beep", or the icon's letter (i, ! or x) and the text of a message box.
QStringList log(const RecordingToolkit &toolkit);

// The message boxes of the log, in order.
QList<RecordingToolkit::Event> messagesOf(const RecordingToolkit &toolkit);

// The keys an English keyboard types for a text: the accented letters through the key table.
QString keysFor(const QString &text);

} // namespace virbo
