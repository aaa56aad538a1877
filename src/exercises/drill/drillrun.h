#pragma once

#include "ex2material.h"
#include "ex3material.h"
#include "ex4material.h"

#include <QList>
#include <QString>

// How many items a run asks and the range it draws them from.
struct RunPlan
{
    int itemCount;
    int lo;
    int hi;
};

// Start's table by exercise (2, 3, 4) and variant (plusMode 0 normal, 1 Plus).
RunPlan runPlan(int exerciseMode, int plusMode);

// The exercise state of the drill window: the counters of the run and the item lists of
// every exercise. The lists keep their sizes and hold empty texts until a Start fills them;
// an item is still to be asked while its entry in its exercise's mark list is not empty.
struct DrillRun
{
    int plusMode = 0;
    int itemIndex = 0;
    int itemCount = 0;
    int doneCount = 0;
    int personNo = 0; // exercise 3: 1 te .. 5 ők once a Plus item has drawn one
    QString ending;   // exercise 3 Plus: the ending last looked up

    QList<QString> ex2Questions = QList<QString>(ex2ItemCount); // marks of exercise 2
    QList<QString> ex2KeyWords = QList<QString>(ex2ItemCount);
    QList<QString> ex2Answers = QList<QString>(ex2ItemCount);

    QList<QString> gapBefore = QList<QString>(ex3ItemCount);
    QList<QString> gapAfter = QList<QString>(ex3ItemCount);
    QList<QString> verbList = QList<QString>(ex3ItemCount); // marks of exercise 3
    QList<QString> fixedAnswers = QList<QString>(ex3NormalCount);

    QList<QString> directSentences = QList<QString>(ex4ItemCount);
    QList<QString> speakers = QList<QString>(ex4ItemCount);
    QList<QString> sayVerbs = QList<QString>(ex4ItemCount); // marks of exercise 4
    QList<QString> reportedSentences = QList<QString>(ex4ItemCount);

    // Start: fills the exercise's lists in their order and sets itemCount for the variant.
    RunPlan prepare(int exerciseMode);
    // The items of lo..hi not asked yet in this run.
    QList<int> unasked(int exerciseMode, int lo, int hi);
    // What an answer to the item on show must equal; Solution shows it. In exercise 3 Plus
    // the lookup may put the item's stem into verbList.
    QString expectedAnswer(int exerciseMode);
    // Next's verdict on the answer field's text, once the field's steps have run.
    bool isRight(int exerciseMode, const QString &answer);

private:
    QList<QString> &marks(int exerciseMode);
};
