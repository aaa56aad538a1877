#pragma once

class QWidget;

namespace virbo {

class Toolkit;
struct AppState;
struct Message;

// Shows a message an engine asks for: its beep, then its box over `window`, titled msgTitle.
void showMessage(QWidget *window, Toolkit &toolkit, const AppState &state, const Message &message);

} // namespace virbo
