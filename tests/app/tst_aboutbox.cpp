#include "app/aboutbox.h"
#include "app/aboutwording.h"
#include "gui/picture.h"
#include "support/testapp.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace virbo;

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initTestFonts(); }
    void logoCycles();
    void reopeningStartsAtFrameOne();
    void informationMessage();
};

void TestAboutBox::logoCycles()
{
    RecordingToolkit toolkit;
    AboutBox about(toolkit);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();
    QVERIFY(about.timer()->isActive());
    QStringList seen{about.logo()->artworkName()};
    for (int tick = 0; tick < 3; ++tick) {
        const QString before = about.logo()->artworkName();
        QTRY_VERIFY_WITH_TIMEOUT(about.logo()->artworkName() != before, 1500);
        seen.append(about.logo()->artworkName());
    }
    QCOMPARE(seen, (QStringList{"logo1.svg", "logo2.svg", "logo3.svg", "logo1.svg"}));
}

void TestAboutBox::reopeningStartsAtFrameOne()
{
    TestApp app;
    app.shell.start();
    app.shell.openAbout();
    QPointer<AboutBox> first = app.shell.about();
    QTRY_COMPARE_WITH_TIMEOUT(first->logo()->artworkName(), QStringLiteral("logo2.svg"), 1500);
    QTest::mouseClick(first->okButton(), Qt::LeftButton);
    QVERIFY(!app.shell.about());
    app.shell.openAbout();
    AboutBox *second = app.shell.about();
    QVERIFY(second && second != first);
    QCOMPARE(second->logo()->artworkName(), QStringLiteral("logo1.svg"));
    QVERIFY(second->okButton()->isVisible() && second->okButton()->isEnabled());
}

void TestAboutBox::informationMessage()
{
    RecordingToolkit toolkit;
    AboutBox about(toolkit);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();
    QTest::mouseClick(about.notepad(), Qt::LeftButton);
    QCOMPARE(toolkit.events.size(), 2); // the topmost call, then the message
    const auto &message = toolkit.events.last();
    QCOMPARE(message.title, QStringLiteral("About Virbo!"));
    QCOMPARE(message.icon, Toolkit::Icon::Information);
    const QStringList paragraphs = message.text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 3);
    for (const QString &paragraph : paragraphs)
        QVERIFY(paragraph.startsWith(QStringLiteral("     ")) && paragraph.at(5) != ' ');
    QVERIFY(paragraphs[2].endsWith(QStringLiteral("please contact me:  \r\n") + QString(49, ' ') +
                                   aboutwording::contactAddress));
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
