#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace virbo {

// Builders of the fixed-layout controls: each takes its place in twips and its name.

// The objectName of element `index` of a control array: "Text1(3)".
QByteArray arrayName(const char *name, int index);

// The Tab key visits `order` in turn.
void chainTabOrder(const QList<QWidget *> &order);

// A font by the name the layouts give ("MS Sans Serif"...), in the face installed for it.
QFont layoutFont(const QString &family, double points, bool bold = true, bool italic = false);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect twips,
                        const QFont &font);

// A label wraps at words and starts at its top, as the fixed layouts expect.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect twips,
                  const QFont &font, Qt::Alignment horizontal = Qt::AlignLeft);

QLineEdit *makeLineEdit(QWidget *parent, const char *name, const QString &accessibleName,
                        QRect twips, const QFont &font, Qt::Alignment horizontal = Qt::AlignLeft);

// The widget's text is Hungarian: a screen reader is told so (fieldaccessible.h).
void markHungarian(QWidget *widget);

// Several lines with a vertical scroll bar.
QPlainTextEdit *makeTextArea(QWidget *parent, const char *name, const QString &accessibleName,
                             QRect twips, const QFont &font);
// The same look for a text area of a kind of its own; returns it.
QPlainTextEdit *setUpTextArea(QPlainTextEdit *area, const char *name, const QString &accessibleName,
                              QRect twips, const QFont &font);

// Sets the field's text where it differs: setText() would also reset its undo and caret and
// tell a screen reader of a change.
void setTextIfChanged(QLineEdit &field, const QString &text);

// Background and text colour of one control, in the windows' own look (see look.h); an invalid
// background leaves it transparent.
void setColours(QWidget *widget, const QColor &background, const QColor &text);

// The background of a window or area only: its controls keep their own colours.
void setFormBackground(QWidget *form, const QColor &background);

// A thin single-line frame around a label.
void setSingleBorder(QLabel *label);

} // namespace virbo
