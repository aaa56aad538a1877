#pragma once

#include "exercises/drill/core/ex2material.h"
#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/ex4material.h"
#include "exercises/drill/core/verbform.h"
#include "exercises/drill/gui/drillwindow.h"
#include "gui/picture.h"
#include "support/driver.h"
#include "support/learner.h"
#include "support/testapp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace virbo {

// The end message of endRun, whose text lacks a space before the opening quote.
inline const QString vegeEnd = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" "
    "button.");

// The drill window opened as the menu opens it, with its controls by role and the material
// to recognise the item on show and know its answer.
struct Drill
{
    explicit Drill(int exercise) : window(app.open<DrillWindow>(exercise))
    {
        kerdlista(questions);
        kulcslista(answers);
        DirectList(directSentences);
        ReportedList(reportedSentences);
        haromalista(gapBefore);
        haromblista(gapAfter);
        haromiglista(verbs);
        plusGapBefore = gapBefore;
        plusGapAfter = gapAfter;
        for (int i = 0; i < ex3ItemCount; ++i)
            applyPlusTexts(plusGapBefore, plusGapAfter, i);
    }

    QPushButton *startButton() const { return window->startButton(); }
    QPushButton *nextButton() const { return window->nextButton(); }
    QPushButton *solutionButton() const { return window->solutionButton(); }
    QPushButton *plusButton() const { return window->plusButton(); }
    QPushButton *goToButton(int exercise) const { return window->goToButton(exercise); }
    QPushButton *charButton() const { return window->charButton(); }
    QPushButton *helpButton() const { return window->helpButton(); }
    QLabel *instructionLabel() const { return window->instructionLabel(); }
    QPlainTextEdit *transcript() const { return window->transcript(); }
    QLabel *speakerLabel() const { return window->speakerLabel(); }
    QLabel *questionLabel() const { return window->questionLabel(); }
    QLabel *bracketLabel() const { return window->bracketLabel(); }
    QLabel *plusHintLabel() const { return window->plusHintLabel(); }
    // The answer field of exercises 2 and 4.
    QLineEdit *answerLine() const { return window->answerLine(); }
    // The three fields of exercise 3 that read as one sentence.
    QLineEdit *gapBeforeField() const { return window->gapBeforeField(); }
    QLineEdit *verbField() const { return window->verbField(); }
    QLineEdit *gapAfterField() const { return window->gapAfterField(); }
    QList<QLineEdit *> verbSentence() const
    {
        return {gapBeforeField(), verbField(), gapAfterField()};
    }
    // What shows the item of exercises 2 and 4.
    QList<QLabel *> itemLabels() const { return {questionLabel(), bracketLabel(), speakerLabel()}; }
    // The exercise on show, as the window's run has it.
    int exercise() const { return window->drillRun().exerciseMode(); }
    // The answer field of the exercise on show.
    QLineEdit *answerField() const { return exercise() == 3 ? verbField() : answerLine(); }
    Picture *personPicture(int person) const { return window->personPictures().at(person); }

    // Types after what the field holds, then presses Enter in it.
    static void enter(QLineEdit *field, const QString &typed)
    {
        typeText(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The answer of the exercise on show: after the space of the answer line, or in place of
    // the verb.
    void answer(const QString &typed) const
    {
        if (exercise() == 3)
            verbField()->clear();
        enter(answerField(), typed);
    }
    // Start with the draws scripted to land on the item (and in exercise 3 Plus on the
    // person); false when they did not.
    bool startOn(int item, int person = 0)
    {
        app.toolkit.script(person ? QList<int>{item, person} : QList<int>{item});
        click(startButton());
        return shownItem() == item && (!person || shownPerson() == person);
    }

    // The item on show (its question, sentence or gapped question), -1 for none.
    int shownItem() const
    {
        if (exercise() == 3)
            return shownVerbItem();
        const QString shown = questionLabel()->text().trimmed();
        return int(exercise() == 2 ? questions.indexOf(shown) : directSentences.indexOf(shown));
    }
    int shownVerbItem() const
    {
        const QString before = gapBeforeField()->text();
        const QString verb = verbField()->text();
        const QString after = gapAfterField()->text();
        for (int i = 0; i < ex3ItemCount; ++i) {
            if (verb == verbs[i] && (before == gapBefore[i] || before == plusGapBefore[i]) &&
                (after == gapAfter[i] || after == plusGapAfter[i]))
                return i;
        }
        return -1;
    }
    // The person whose picture shows, -1 for none, -2 for more than one.
    int shownPerson() const
    {
        int shown = -1;
        for (int person = 0; person <= 5; ++person) {
            if (!personPicture(person)->isHidden())
                shown = shown == -1 ? person : -2;
        }
        return shown;
    }
    // In exercise 3 the form for the person on show.
    QString rightAnswer(int item) const
    {
        if (exercise() == 3) {
            const int person = shownPerson();
            if (item < 0 || person < 1)
                return QString();
            return verbForm(verbs, item, person);
        }
        return exercise() == 2 ? answers.value(item) : reportedSentences.value(item);
    }
    QStringList transcriptLines() const
    {
        QStringList lines = transcript()->toPlainText().split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TestApp app;
    DrillWindow *window;
    QList<QString> questions, answers, directSentences, reportedSentences;
    QList<QString> gapBefore, gapAfter, verbs, plusGapBefore, plusGapAfter;
};

} // namespace virbo
