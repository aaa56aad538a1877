#include "core/normalise.h"
#include "exercises/drill/core/ex2material.h"
#include "exercises/drill/core/ex3material.h"
#include "exercises/drill/core/ex4material.h"
#include "exercises/drill/core/verbform.h"
#include "exercises/ex1/core/ex1material.h"
#include "exercises/gapfill/core/ex5material.h"
#include "exercises/gapfill/core/ex6material.h"

#include <QTest>

using namespace virbo;

class TestNormalise : public QObject
{
    Q_OBJECT
private slots:
    void prepare_data();
    void prepare();
    void answersArePrepared();
    void trim_data();
    void trim();
    void squeeze_data();
    void squeeze();
    void fullStop_data();
    void fullStop();
    void capital_data();
    void capital();
};

// Right answers as a PDF, a web page, a word processor or an on-screen keyboard may bring
// them, next to the forms that stay wrong. `prepared`: what prepareAnswer makes of `typed`
// exactly; `right`: whether that, trimmed, is `answer`.
void TestNormalise::prepare_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prepared");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    const QString kanallal = QStringLiteral("kanállal");
    const QString tanarnovel = QStringLiteral("tanárnővel");
    const QString hajoval = QStringLiteral("hajóval");
    const QString sentence = QStringLiteral("Vonattal utazunk.");
    const auto text = [](const char16_t *units) { return QString::fromUtf16(units); };
    const auto outside = [](char32_t code) { return QString::fromUcs4(&code, 1); };

    // clang-format off
    // The same letters by Unicode's definition.
    QTest::newRow("á as a + U+0301") << text(u"kana\u0301llal") << kanallal << kanallal << true;
    QTest::newRow("á and ő as a + U+0301, o + U+030B") << text(u"tana\u0301rno\u030bvel") << tanarnovel << tanarnovel << true;
    QTest::newRow("É as E + U+0301") << text(u"E\u0301va") << QStringLiteral("Éva") << QStringLiteral("Éva") << true;
    QTest::newRow("an invisible character between letter and accent") << text(u"kana\u200b\u0301llal") << kanallal << kanallal << true;
    QTest::newRow("wrong accent, decomposed: à") << text(u"kana\u0300llal") << QStringLiteral("kanàllal") << kanallal << false;
    QTest::newRow("ö for ő, decomposed: o + U+0308") << text(u"tanárno\u0308vel") << QStringLiteral("tanárnövel") << tanarnovel << false;
    QTest::newRow("accent missing") << "kanallal" << "kanallal" << kanallal << false;
    QTest::newRow("wrong letter") << "kanállel" << "kanállel" << kanallal << false;
    QTest::newRow("wrong case") << "Kanállal" << "Kanállal" << kanallal << false;
    // NFKC would make these ASCII.
    QTest::newRow("full-width letters stay") << text(u"\uff48\uff41\uff4aóval") << text(u"\uff48\uff41\uff4aóval") << hajoval << false;
    QTest::newRow("ligature fl stays") << text(u"ki\ufb02ivel") << text(u"ki\ufb02ivel") << QStringLiteral("kiflivel") << false;

    // Characters that draw nothing (Cf) are gone.
    QTest::newRow("zero-width space inside") << text(u"haj\u200bóval") << hajoval << hajoval << true;
    QTest::newRow("zero-width space at the end") << text(u"hajóval\u200b") << hajoval << hajoval << true;
    QTest::newRow("zero-width joiner and non-joiner") << text(u"haj\u200dó\u200cval") << hajoval << hajoval << true;
    QTest::newRow("soft hyphen") << text(u"bicik\u00adlivel") << "biciklivel" << "biciklivel" << true;
    QTest::newRow("byte-order mark at the start") << text(u"\ufeffhajóval") << hajoval << hajoval << true;
    QTest::newRow("word joiner") << text(u"hajó\u2060val") << hajoval << hajoval << true;
    QTest::newRow("left-to-right mark") << text(u"hajóval\u200e") << hajoval << hajoval << true;
    QTest::newRow("format character outside the BMP (U+E0001)") << hajoval + outside(0xE0001) << hajoval << hajoval << true;
    QTest::newRow("hyphen stays") << "bicik-livel" << "bicik-livel" << "biciklivel" << false;

    // Space separators (Zs) are the plain space, which only the ends lose.
    QTest::newRow("no-break space at the start") << text(u"\u00a0hajóval") << " hajóval" << hajoval << true;
    QTest::newRow("no-break space at the end") << text(u"hajóval\u00a0") << "hajóval " << hajoval << true;
    QTest::newRow("narrow no-break space between words") << text(u"Vonattal\u202futazunk.") << sentence << sentence << true;
    QTest::newRow("en quad, em space and thin space at the ends") << text(u"\u2000\u2003Vonattal utazunk.\u2009") << "  Vonattal utazunk. " << sentence << true;
    QTest::newRow("ideographic space at the end") << text(u"hajóval\u3000") << "hajóval " << hajoval << true;
    QTest::newRow("no-break space inside a word") << text(u"haj\u00a0óval") << "haj óval" << hajoval << false;
    QTest::newRow("tab at the end") << "hajóval\t" << "hajóval\t" << hajoval << false;
    QTest::newRow("line break at the end") << "hajóval\n" << "hajóval\n" << hajoval << false;
    QTest::newRow("line separator U+2028 at the end") << text(u"hajóval\u2028") << text(u"hajóval\u2028") << hajoval << false;

    // Read by code point; a lone half of a pair is the replacement character, so that two
    // halves never meet once what stood between them is gone.
    const QChar replacement(QChar::ReplacementCharacter);
    QTest::newRow("letter outside the BMP stays") << hajoval + outside(0x10428) << hajoval + outside(0x10428) << hajoval << false;
    QTest::newRow("lone high surrogate at the end") << hajoval + QChar(0xD800) << hajoval + replacement << hajoval << false;
    QTest::newRow("lone low surrogate at the start") << QChar(0xDC00) + hajoval << replacement + hajoval << hajoval << false;
    QTest::newRow("lone high surrogate before a format character") << text(u"haj\xd800\u200bóval") << text(u"haj\ufffdóval") << hajoval << false;
    QTest::newRow("halves with a format character between") << text(u"haj\xd800\u200b\xdc00óval") << text(u"haj\ufffd\ufffdóval") << hajoval << false;
    QTest::newRow("noncharacter U+FFFE stays") << text(u"hajóval\ufffe") << text(u"hajóval\ufffe") << hajoval << false;
    QTest::newRow("empty") << "" << "" << "" << true;
    // clang-format on
}

void TestNormalise::prepare()
{
    QFETCH(QString, typed);
    QFETCH(QString, prepared);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    const QString result = prepareAnswer(typed);
    QCOMPARE(result, prepared);
    QCOMPARE(answerMatches(result, answer), right);
    // Prepared text is prepared already.
    QCOMPARE(prepareAnswer(result), result);
}

// A prepared text can only ever match an answer that is as prepared itself.
void TestNormalise::answersArePrepared()
{
    QStringList answers;
    Ex1List ex1;
    AnswerList(ex1);
    answers << QStringList(ex1.begin(), ex1.end());
    QList<QString> list(ex2ItemCount);
    kulcslista(list);
    answers << list;
    list = QList<QString>(ex3NormalCount);
    haromklista(list);
    answers << list;
    list = QList<QString>(ex3ItemCount);
    haromiglista(list);
    for (int item = 0; item < ex3ItemCount; ++item)
        for (int person = 1; person <= 5; ++person)
            answers << verbForm(list, item, person);
    list = QList<QString>(ex4ItemCount);
    ReportedList(list);
    answers << list;
    for (auto fill : {ige3lista, ige1lista, ige1blista}) {
        Ex5GapTexts ex5;
        fill(ex5);
        answers << QStringList(ex5.begin(), ex5.end());
    }
    Ex6GapTexts ex6;
    AnswerList(ex6);
    answers << QStringList(ex6.begin(), ex6.end());
    QCOMPARE(answers.size(), 36 + ex2ItemCount + ex3NormalCount + 5 * ex3ItemCount + ex4ItemCount +
                                 3 * ex5GapCount + ex6GapCount);
    for (const QString &answer : std::as_const(answers))
        QCOMPARE(prepareAnswer(answer), answer);
}

void TestNormalise::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces at both ends") << "  a b  "
                                         << "a b";
    QTest::newRow("tabs and line breaks stay") << "\ta\n"
                                               << "\ta\n";
    QTest::newRow("only spaces") << "   "
                                 << "";
}

void TestNormalise::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimSpaces(text), expected);
}

void TestNormalise::squeeze_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inner runs") << "Vonattal  utazunk   ."
                                << "Vonattal utazunk .";
    QTest::newRow("runs at the ends stay single") << "   a    "
                                                  << " a ";
    QTest::newRow("tabs do not count") << "a\t\tb \t c"
                                       << "a\t\tb \t c";
    QTest::newRow("nothing to do") << "a b"
                                   << "a b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNormalise::squeeze()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(squeezeSpaces(text), expected);
}

void TestNormalise::fullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("warn");
    QTest::newRow("space before the full stop") << " Vonattal utazunk . "
                                                << "Vonattal utazunk." << false;
    QTest::newRow("space before the question mark") << "Ki az ?"
                                                    << "Ki az?" << false;
    QTest::newRow("exclamation left alone") << "Gyere!"
                                            << "Gyere!" << false;
    QTest::newRow("no final mark") << "vonattal utazunk"
                                   << "vonattal utazunk." << true;
    QTest::newRow("only one space dropped") << "Igen  ."
                                            << "Igen ." << false;
    QTest::newRow("empty") << ""
                           << "." << true;
    QTest::newRow("only spaces") << "   "
                                 << "." << true;
    QTest::newRow("a lone mark") << " ."
                                 << "." << false;
}

void TestNormalise::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, warn);
    const NormalisedText result = checkFullStop(text);
    QCOMPARE(result.text, expected);
    QCOMPARE(result.warn, warn);
}

void TestNormalise::capital_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("warn");
    QTest::newRow("small first letter") << "vonattal."
                                        << "Vonattal." << true;
    QTest::newRow("space and small ő") << " ő nem ehet."
                                       << "Ő nem ehet." << true;
    QTest::newRow("small ű") << "űr"
                             << "Űr" << true;
    QTest::newRow("already a capital") << "Éva "
                                       << "Éva" << false;
    QTest::newRow("digit") << "3 alma"
                           << "3 alma" << false;
    QTest::newRow("full stop only") << "."
                                    << "." << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("only spaces stay") << "   "
                                      << "   " << false;
    QTest::newRow("emoji kept whole")
        << QString::fromUtf8("😀 alma") << QString::fromUtf8("😀 alma") << false;
    QTest::newRow("letter outside the BMP")
        << QString::fromUtf8("𐐨x") << QString::fromUtf8("𐐀x") << true;
    QTest::newRow("lone high surrogate")
        << QString(QChar(0xD800)) + "a" << QString(QChar(0xD800)) + "a" << false;
    // A noncharacter has no capital and stays itself, not a replacement character.
    QTest::newRow("noncharacter U+FFFE")
        << QString(QChar(0xFFFE)) + "a" << QString(QChar(0xFFFE)) + "a" << false;
}

void TestNormalise::capital()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, warn);
    const NormalisedText result = checkCapital(text);
    QCOMPARE(result.text, expected);
    QCOMPARE(result.warn, warn);
}

QTEST_APPLESS_MAIN(TestNormalise)
#include "tst_normalise.moc"
