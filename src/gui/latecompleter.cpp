#include "latecompleter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace virbo {

namespace {
class CompleteOnFocus : public QObject
{
public:
    explicit CompleteOnFocus(QComboBox &box) : QObject(&box), watchedBox(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            QCompleter *completer = watchedBox.completer();
            if (completer && !completer->model()) {
                completer->setModel(watchedBox.model());
                completer->setCompletionColumn(watchedBox.modelColumn());
            }
            watchedBox.removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox &watchedBox;
};
} // namespace

void makeEditableCompletingLate(QComboBox &box)
{
    auto *field = new QLineEdit(&box);
    // A completer of the field's own keeps the box from making one with its model.
    auto *completer = new QCompleter(field);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    field->setCompleter(completer);
    field->setPalette(box.palette());
    box.setLineEdit(field);
    // As an editable box has it: the list scrolls only when it is longer than its popup.
    box.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The field is the box's focus proxy: the box itself takes the focus.
    box.installEventFilter(new CompleteOnFocus(box));
}

} // namespace virbo
