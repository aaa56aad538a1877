#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/verbform.h"

#include <QTest>

#include <array>
#include <stdexcept>

using namespace virbo;

namespace {
const std::array<const char *, 5> personNames{"te", "ő", "mi", "ti", "ők"};

// The present-tense forms every item wants, te, ő, mi, ti, ők, worked out by hand from the
// verb and the conjugation its question calls for.
const std::array<std::array<const char *, 5>, ex3ItemCount> expectedForms{{
    {"kéred", "kéri", "kérjük", "kéritek", "kérik"},                        // 0 kér, def.
    {"eszel", "eszik", "eszünk", "esztek", "esznek"},                       // 1 eszik
    {"kérsz", "kér", "kérünk", "kértek", "kérnek"},                         // 2 kér
    {"teszel", "tesz", "teszünk", "tesztek", "tesznek"},                    // 3 tesz
    {"választod", "választja", "választjuk", "választjátok", "választják"}, // 4 def.
    {"főzöl", "főz", "főzünk", "főztök", "főznek"},                         // 5 főz
    {"szereted", "szereti", "szeretjük", "szeretitek", "szeretik"},         // 6 def.
    {"veszel", "vesz", "veszünk", "vesztek", "vesznek"},                    // 7 vesz
    {"sütsz", "süt", "sütünk", "süttök", "sütnek"},                         // 8 süt
    {"ajánlod", "ajánlja", "ajánljuk", "ajánljátok", "ajánlják"},           // 9 def.
    {"keresel", "keres", "keresünk", "kerestek", "keresnek"},               // 10 keres
    {"veszel", "vesz", "veszünk", "vesztek", "vesznek"},                    // 11 vesz
    {"kapsz", "kap", "kapunk", "kaptok", "kapnak"},                         // 12 kap
    {"kérsz", "kér", "kérünk", "kértek", "kérnek"},                         // 13 kér
    {"szereted", "szereti", "szeretjük", "szeretitek", "szeretik"},         // 14 def.
    {"ismered", "ismeri", "ismerjük", "ismeritek", "ismerik"},              // 15 def.
    {"készítesz", "készít", "készítünk", "készítetek", "készítenek"},       // 16
    {"tanítasz", "tanít", "tanítunk", "tanítotok", "tanítanak"},            // 17
    {"beszélsz", "beszél", "beszélünk", "beszéltek", "beszélnek"},          // 18
    {"rendelsz", "rendel", "rendelünk", "rendeltek", "rendelnek"},          // 19
    {"olvasol", "olvas", "olvasunk", "olvastok", "olvasnak"},               // 20
    {"várod", "várja", "várjuk", "várjátok", "várják"},                     // 21 def.
    {"hozol", "hoz", "hozunk", "hoztok", "hoznak"},                         // 22
    {"viszel", "visz", "viszünk", "visztek", "visznek"},                    // 23 visz
    {"hagysz", "hagy", "hagyunk", "hagytok", "hagynak"},                    // 24
    {"adsz", "ad", "adunk", "adtok", "adnak"},                              // 25
    {"vásárolsz", "vásárol", "vásárolunk", "vásároltok", "vásárolnak"},     // 26
    {"kezded", "kezdi", "kezdjük", "kezditek", "kezdik"},                   // 27 def.
    {"töltesz", "tölt", "töltünk", "töltötök", "töltenek"},                 // 28
    {"foglalsz", "foglal", "foglalunk", "foglaltok", "foglalnak"},          // 29
    {"hallgatsz", "hallgat", "hallgatunk", "hallgattok", "hallgatnak"},     // 30
    {"kötsz", "köt", "kötünk", "köttök", "kötnek"},                         // 31
    {"látod", "látja", "látjuk", "látjátok", "látják"},                     // 32 def.
    {"iszol", "iszik", "iszunk", "isztok", "isznak"},                       // 33 iszik
    {"sütöd", "süti", "sütjük", "sütitek", "sütik"},                        // 34 def.
    {"iszod", "issza", "isszuk", "isszátok", "isszák"},                     // 35 def.
    {"választasz", "választ", "választunk", "választotok", "választanak"},  // 36
    {"játszod", "játssza", "játsszuk", "játsszátok", "játsszák"},           // 37 def.
    {"játszol", "játszik", "játszunk", "játszotok", "játszanak"},           // 38
    {"teszed", "teszi", "tesszük", "teszitek", "teszik"},                   // 39 def.
    {"küldesz", "küld", "küldünk", "küldötök", "küldenek"},                 // 40
    {"bérelsz", "bérel", "bérelünk", "béreltek", "bérelnek"},               // 41
    {"csinálod", "csinálja", "csináljuk", "csináljátok", "csinálják"},      // 42 def.
    {"főzöd", "főzi", "főzzük", "főzitek", "főzik"},                        // 43 def.
    {"tanulsz", "tanul", "tanulunk", "tanultok", "tanulnak"},               // 44
    {"gépeled", "gépeli", "gépeljük", "gépelitek", "gépelik"},              // 45 def.
    {"keresed", "keresi", "keressük", "keresitek", "keresik"},              // 46 def.
    {"viszed", "viszi", "visszük", "viszitek", "viszik"},                   // 47 def.
    {"rajzolsz", "rajzol", "rajzolunk", "rajzoltok", "rajzolnak"},          // 48
    {"vezeted", "vezeti", "vezetjük", "vezetitek", "vezetik"},              // 49 def.
}};

QList<QString> freshVerbs()
{
    QList<QString> verbList;
    haromiglista(verbList);
    return verbList;
}
} // namespace

class TestVerbForm : public QObject
{
    Q_OBJECT
private slots:
    void everyForm_data();
    void everyForm();
    void normalItems_data();
    void normalItems();
    void badArguments_data();
    void badArguments();
};

void TestVerbForm::everyForm_data()
{
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("personNo");
    QTest::addColumn<QString>("expected");
    const QList<QString> verbs = freshVerbs();
    for (int item = 0; item < ex3ItemCount; ++item) {
        for (int person = 1; person <= 5; ++person)
            QTest::addRow("%d %s, %s", item, qPrintable(verbs[item]), personNames[person - 1])
                << item << person << QString::fromUtf8(expectedForms[item][person - 1]);
    }
}

void TestVerbForm::everyForm()
{
    QFETCH(int, itemIndex);
    QFETCH(int, personNo);
    QFETCH(QString, expected);
    QCOMPARE(verbForm(freshVerbs(), itemIndex, personNo), expected);
}

void TestVerbForm::normalItems_data()
{
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("personNo");
    QTest::addColumn<QString>("answer");
    QTest::newRow("0 kér, ő") << 0 << 2 << "kéri";
    QTest::newRow("1 eszik, ti") << 1 << 4 << "esztek";
    QTest::newRow("2 kér, te") << 2 << 1 << "kérsz";
    QTest::newRow("3 tesz, te") << 3 << 1 << "teszel";
    QTest::newRow("4 választ, mi") << 4 << 3 << "választjuk";
    QTest::newRow("5 főz, te") << 5 << 1 << "főzöl";
    QTest::newRow("6 szeret, ti") << 6 << 4 << "szeretitek";
    QTest::newRow("7 vesz, ők") << 7 << 5 << "vesznek";
    QTest::newRow("8 süt, te") << 8 << 1 << "sütsz";
    QTest::newRow("9 ajánl, ti") << 9 << 4 << "ajánljátok";
}

// The stored answers of the normal variant and the engine must agree on every normal item.
void TestVerbForm::normalItems()
{
    QFETCH(int, itemIndex);
    QFETCH(int, personNo);
    QFETCH(QString, answer);
    QList<QString> fixedAnswers;
    haromklista(fixedAnswers);
    QCOMPARE(fixedPerson(itemIndex), personNo);
    QCOMPARE(fixedAnswers.at(itemIndex), answer);
    QCOMPARE(verbForm(freshVerbs(), itemIndex, personNo), answer);
}

void TestVerbForm::badArguments_data()
{
    QTest::addColumn<int>("listSize");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("personNo");
    QTest::newRow("item before the first") << 50 << -1 << 1;
    QTest::newRow("item after the last") << 50 << 50 << 1;
    QTest::newRow("empty list") << 0 << 0 << 1;
    QTest::newRow("list longer than the tables") << 60 << 55 << 1;
    QTest::newRow("person 0 (én)") << 50 << 0 << 0;
    QTest::newRow("person 6") << 50 << 0 << 6;
    // A stem item has no stem for a person outside the tables.
    QTest::newRow("stem item, person 0") << 50 << 35 << 0;
    QTest::newRow("stem item, person -1") << 50 << 39 << -1;
    // The extremes must not overflow on the way to the tables.
    QTest::newRow("person INT_MIN") << 50 << 0 << std::numeric_limits<int>::min();
    QTest::newRow("stem item, person INT_MIN") << 50 << 37 << std::numeric_limits<int>::min();
    QTest::newRow("person INT_MAX") << 50 << 0 << std::numeric_limits<int>::max();
    QTest::newRow("item INT_MIN") << 50 << std::numeric_limits<int>::min() << 1;
}

void TestVerbForm::badArguments()
{
    QFETCH(int, listSize);
    QFETCH(int, itemIndex);
    QFETCH(int, personNo);
    QList<QString> verbList = freshVerbs();
    verbList.resize(listSize, QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, verbForm(verbList, itemIndex, personNo));
}

QTEST_GUILESS_MAIN(TestVerbForm)
#include "tst_verbform.moc"
