#pragma once

#include "exercises/drill/ex2material.h"
#include "exercises/drill/ex4material.h"
#include "exercises/drill/gyx2.h"
#include "support/testapp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Types the text key by key, accented letters too (QTest::keyClicks takes ASCII only).
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The drill window opened as the menu opens it, with its controls by name and the material
// to recognise the item on show.
struct Drill
{
    explicit Drill(int exercise) : window(app.open<Gyx2>(exercise))
    {
        kerdlista(questions);
        kulcslista(answers);
        DirectList(directSentences);
        ReportedList(reportedSentences);
    }

    template <typename Control> Control *find(const QString &name) const
    {
        auto *control = window->findChild<Control *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    QLineEdit *field(const char *name) const { return find<QLineEdit>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    QPlainTextEdit *transcript() const { return find<QPlainTextEdit>("Text4"); }

    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Types after what the field holds, then presses Enter in it.
    void enter(const char *name, const QString &typed) const
    {
        typeKeys(field(name), typed);
        QTest::keyClick(field(name), Qt::Key_Return);
    }
    void answer(const QString &typed) const { enter("Text1", typed); }
    // Start with the draw scripted to land on the item; false when it did not.
    bool startOn(int item)
    {
        app.toolkit.script({item});
        click("Command1");
        return shownItem() == item;
    }

    // The item whose question or sentence Label3 shows, -1 for none.
    int shownItem() const
    {
        const QString shown = label("Label3")->text().trimmed();
        return int(app.state.exerciseMode == 2 ? questions.indexOf(shown)
                                               : directSentences.indexOf(shown));
    }
    QString rightAnswer(int item) const
    {
        return app.state.exerciseMode == 2 ? answers.value(item) : reportedSentences.value(item);
    }
    QStringList transcriptLines() const
    {
        QStringList lines = transcript()->toPlainText().split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TestApp app;
    Gyx2 *window;
    QList<QString> questions, answers, directSentences, reportedSentences;
};
