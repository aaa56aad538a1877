#include "controls.h"

#include "core/twips.h"
#include "fonts.h"
#include "look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace virbo {

QFont layoutFont(const QString &family, double points, bool bold, bool italic)
{
    QFont font(layoutFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {
void place(QWidget *widget, const char *name, QRect twips, const QFont &font)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twips);
    widget->setFont(font);
}
} // namespace

QByteArray arrayName(const char *name, int index)
{
    return QByteArray(name) + '(' + QByteArray::number(index) + ')';
}

void chainTabOrder(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect twips,
                        const QFont &font)
{
    auto *button = new QPushButton(text, parent);
    place(button, name, twips, font);
    // Enter on a focused button presses it, as Space does; Qt does so by itself only in dialogs.
    button->setAutoDefault(true);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect twips,
                  const QFont &font, Qt::Alignment horizontal)
{
    auto *label = new QLabel(text, parent);
    place(label, name, twips, font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal | Qt::AlignTop);
    // A designed height a pixel short of the substitute font's line would clip descenders.
    const int line = QFontMetrics(font).lineSpacing();
    if (label->height() < line)
        label->resize(label->width(), line);
    return label;
}

QLineEdit *makeLineEdit(QWidget *parent, const char *name, const QString &accessibleName,
                        QRect twips, const QFont &font, Qt::Alignment horizontal)
{
    auto *field = new QLineEdit(parent);
    place(field, name, twips, font);
    field->setAccessibleName(accessibleName);
    field->setAlignment(horizontal | Qt::AlignVCenter);
    // Every field holds Hungarian: the material, and the learner's answers to it.
    markHungarian(field);
    return field;
}

void markHungarian(QWidget *widget)
{
    widget->setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

QPlainTextEdit *makeTextArea(QWidget *parent, const char *name, const QString &accessibleName,
                             QRect twips, const QFont &font)
{
    return setUpTextArea(new QPlainTextEdit(parent), name, accessibleName, twips, font);
}

QPlainTextEdit *setUpTextArea(QPlainTextEdit *area, const char *name, const QString &accessibleName,
                              QRect twips, const QFont &font)
{
    place(area, name, twips, font);
    area->setAccessibleName(accessibleName);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return area;
}

void setTextIfChanged(QLineEdit &field, const QString &text)
{
    if (field.text() != text)
        field.setText(text);
}

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    keepColours(widget, KeptColours(background, text));
}

void setFormBackground(QWidget *form, const QColor &background)
{
    keepColours(form, KeptColours::window(background));
}

void setSingleBorder(QLabel *label)
{
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
}

} // namespace virbo
