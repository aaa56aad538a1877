// What the browser build's tests read of the program: the open windows and their named
// controls with their places on the page's screen and their texts, and the focused control.
// Nothing in it changes the program. A plain export, not an embind function: while a message
// box waits, embind would answer only once the box has closed.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <emscripten.h>

namespace {

QString shownText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return edit->toPlainText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// Its place on the screen, which is the page's screen area.
QJsonObject placed(const QWidget *widget, QJsonObject described)
{
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    described["x"] = corner.x();
    described["y"] = corner.y();
    described["width"] = widget->width();
    described["height"] = widget->height();
    return described;
}

QJsonObject describe(const QWidget *window)
{
    QJsonObject controls;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->objectName().isEmpty() && child->isVisible())
            controls[child->objectName()] = placed(child, {{"text", shownText(child)}});
    }
    QJsonObject described = placed(window, {{"class", window->metaObject()->className()},
                                            {"name", window->objectName()},
                                            {"title", window->windowTitle()},
                                            {"active", window->isActiveWindow()},
                                            {"controls", controls}});
    if (const auto *box = qobject_cast<const QMessageBox *>(window))
        described["text"] = box->text();
    return described;
}

QString state()
{
    QJsonArray windows;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows.append(describe(window));
    }
    QJsonObject focus;
    if (const QWidget *focused = QApplication::focusWidget())
        focus = QJsonObject{{"name", focused->objectName()},
                            {"window", focused->window()->objectName()},
                            {"text", shownText(focused)}};
    const QJsonObject described{{"windows", windows}, {"focus", focus}};
    return QString::fromUtf8(QJsonDocument(described).toJson(QJsonDocument::Compact));
}

} // namespace

// The state as UTF-16, which the page reads with UTF16ToString; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const ushort *virbo_state()
{
    static QString last;
    last = state();
    return last.utf16();
}

// A deletion posted from outside any event, as a closed window's is until the page's next turn.
// The tests post one just before a key opens a message box: the box must still wait for the
// learner.
extern "C" EMSCRIPTEN_KEEPALIVE void virbo_post_deletion()
{
    (new QObject)->deleteLater();
}
