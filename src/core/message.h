#pragma once

#include <QString>

namespace virbo {

// The icon of a message box: the engines say which one a message takes, the toolkit shows it.
enum class MessageIcon { Information, Exclamation, Stop };

// A message box an engine asks for, titled msgTitle; its beep, if it has one, comes first.
struct Message
{
    MessageIcon icon;
    QString text;
    bool beep = false;
};

} // namespace virbo
