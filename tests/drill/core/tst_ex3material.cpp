#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/verbform.h"
#include "gui/bakedartwork.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace virbo;

using Fill = void (*)(QList<QString> &);
Q_DECLARE_METATYPE(Fill)

class TestEx3Material : public QObject
{
    Q_OBJECT
private slots:
    void listsWrittenAfresh_data();
    void listsWrittenAfresh();
    void sentencePieces();
    void plusTextsOnlyForThreeItems();
    void recordLines_data();
    void recordLines();
    void persons();
    void badIndices();
};

void TestEx3Material::listsWrittenAfresh_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<QString>("entry");
    QTest::newRow("haromalista") << Fill(haromalista) << 50 << 20 << "Milyen könyveket ";
    QTest::newRow("haromblista") << Fill(haromblista) << 50 << 3 << " a kávédba?";
    QTest::newRow("haromiglista") << Fill(haromiglista) << 50 << 37 << "játszik";
    QTest::newRow("haromklista") << Fill(haromklista) << 10 << 9 << "ajánljátok";
}

// A list left over from a run, with used items emptied and stale entries, comes back whole.
void TestEx3Material::listsWrittenAfresh()
{
    QFETCH(Fill, fill);
    QFETCH(int, size);
    QFETCH(int, itemIndex);
    QFETCH(QString, entry);
    for (int oldSize : {0, 70}) {
        QList<QString> list(oldSize, QStringLiteral("stale"));
        if (oldSize > itemIndex)
            list[itemIndex].clear();
        fill(list);
        QCOMPARE(list.size(), size);
        QCOMPARE(list.at(itemIndex), entry);
        QVERIFY(!list.contains(QString()));
        QVERIFY(!list.contains(QStringLiteral("stale")));
    }
}

// The record line is gapBefore + answer + gapAfter, so the spaces must sit where they join.
void TestEx3Material::sentencePieces()
{
    QList<QString> gapBefore, gapAfter, verbList;
    haromalista(gapBefore);
    haromblista(gapAfter);
    haromiglista(verbList);
    for (int item = 0; item < ex3ItemCount; ++item) {
        const QString before = gapBefore.at(item), after = gapAfter.at(item);
        QVERIFY2(before.endsWith(u' ') && !before.startsWith(u' ') && !before.contains(u"  "),
                 qPrintable(before));
        QVERIFY2(after == u"?" || (after.startsWith(u' ') && after.endsWith(u'?')),
                 qPrintable(after));
        QVERIFY2(!verbList.at(item).isEmpty() && !verbList.at(item).contains(u' '),
                 qPrintable(verbList.at(item)));
    }
}

void TestEx3Material::plusTextsOnlyForThreeItems()
{
    for (int item = -1; item <= ex3ItemCount; ++item) {
        QCOMPARE(!ex3PlusGapBefore(item).isEmpty(), item == 6 || item == 7);
        QCOMPARE(!ex3PlusGapAfter(item).isEmpty(), item == 3);
    }
}

void TestEx3Material::recordLines_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("personNo");
    QTest::addColumn<QString>("line");
    QTest::newRow("normal 0, ő") << false << 0 << 2 << "Melyik süteményt kéri?";
    QTest::newRow("normal 3, te") << false << 3 << 1 << "Mennyi cukrot teszel a kávédba?";
    QTest::newRow("normal 6, ti") << false << 6 << 4 << "Ti melyik gyümölcsöt szeretitek?";
    QTest::newRow("Plus 3, ők") << true << 3 << 5 << "Mennyi cukrot tesznek a kávéba?";
    QTest::newRow("Plus 6, mi") << true << 6 << 3 << "Melyik gyümölcsöt szeretjük?";
    QTest::newRow("Plus 7, te") << true << 7 << 1 << "Milyen bort veszel?";
    QTest::newRow("Plus 20, te") << true << 20 << 1 << "Milyen könyveket olvasol?";
    QTest::newRow("Plus 49, te") << true << 49 << 1 << "Melyik vendéget vezeted az asztalhoz?";
}

void TestEx3Material::recordLines()
{
    QFETCH(bool, plus);
    QFETCH(int, itemIndex);
    QFETCH(int, personNo);
    QFETCH(QString, line);
    QList<QString> gapBefore, gapAfter, verbList;
    haromalista(gapBefore);
    haromblista(gapAfter);
    haromiglista(verbList);
    if (plus)
        applyPlusTexts(gapBefore, gapAfter, itemIndex);
    QCOMPARE(gapBefore.at(itemIndex) + verbForm(verbList, itemIndex, personNo) +
                 gapAfter.at(itemIndex),
             line);
}

// Every person's picture is among the baked ones, and each has a description of its own.
void TestEx3Material::persons()
{
    QStringList descriptions;
    for (int index = 0; index < 6; ++index) {
        const bool baked = std::any_of(
            shownPictures.cbegin(), shownPictures.cend(),
            [&](const ShownPicture &shown) { return personArtwork(index) == shown.file; });
        QVERIFY2(baked, qPrintable(personArtwork(index)));
        QVERIFY(!personDescription(index).isEmpty());
        QVERIFY(!descriptions.contains(personDescription(index)));
        descriptions.append(personDescription(index));
    }
}

void TestEx3Material::badIndices()
{
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, fixedPerson(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, fixedPerson(ex3NormalCount));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, personArtwork(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, personArtwork(6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, personDescription(6));
    // Plus texts land only in entries that exist.
    QList<QString> gapBefore(3), gapAfter(3);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyPlusTexts(gapBefore, gapAfter, 6));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, applyPlusTexts(gapBefore, gapAfter, 3));
    QCOMPARE(gapBefore, QList<QString>(3));
    QCOMPARE(gapAfter, QList<QString>(3));
}

QTEST_GUILESS_MAIN(TestEx3Material)
#include "tst_ex3material.moc"
