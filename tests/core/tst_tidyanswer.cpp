#include "core/tidyanswer.h"

#include <QTest>

using namespace virbo;

class TestTidyAnswer : public QObject
{
    Q_OBJECT
private slots:
    void tidy_data();
    void tidy();
};

// The reminders in words: "full stop over 'x' then 'x.'", "capital over 'X.' then 'X.'".
QString describe(const QList<TidiedAnswer::Reminder> &reminders)
{
    QStringList words;
    for (const TidiedAnswer::Reminder &reminder : reminders)
        words << QStringLiteral("%1 over '%2' then '%3'")
                     .arg(reminder.kind == TidiedAnswer::Reminder::Kind::FullStop
                              ? QStringLiteral("full stop")
                              : QStringLiteral("capital"),
                          reminder.under, reminder.after);
    return words.join(QStringLiteral(", "));
}

void TestTidyAnswer::tidy_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<QString>("reminders");

    // clang-format off
    QTest::newRow("both, the full stop first") << "  vonattal   utazunk" << "Vonattal utazunk." << "full stop over ' vonattal utazunk' then 'vonattal utazunk.', capital over 'Vonattal utazunk.' then 'Vonattal utazunk.'";
    QTest::newRow("a tidy sentence, its spaces squeezed") << "Vonattal  utazunk ." << "Vonattal utazunk." << "";
    QTest::newRow("the capital alone") << "vonattal utazunk?" << "Vonattal utazunk?" << "capital over 'Vonattal utazunk?' then 'Vonattal utazunk?'";
    QTest::newRow("the full stop alone") << "Vonattal utazunk" << "Vonattal utazunk." << "full stop over 'Vonattal utazunk' then 'Vonattal utazunk.'";
    // Prepared first: what draws nothing neither hides the full stop nor gets one after it.
    QTest::newRow("a zero-width space after the full stop") << u"Vonattal utazunk.\u200b"_qs << "Vonattal utazunk." << "";
    QTest::newRow("no-break spaces squeezed as spaces") << u"Vonattal\u00a0\u00a0utazunk."_qs << "Vonattal utazunk." << "";
    QTest::newRow("a decomposed capital is no reminder") << u"E\u0301va utazik."_qs << "Éva utazik." << "";
    // clang-format on
}

// Next's steps on a typed sentence: the text judged and what the learner is reminded of, in
// the order the boxes come.
void TestTidyAnswer::tidy()
{
    QFETCH(QString, typed);
    QFETCH(QString, tidied);
    QFETCH(QString, reminders);
    const TidiedAnswer result = tidyAnswer(typed);
    QCOMPARE(result.text, tidied);
    QCOMPARE(describe(result.reminders), reminders);
}

QTEST_APPLESS_MAIN(TestTidyAnswer)
#include "tst_tidyanswer.moc"
