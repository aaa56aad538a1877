#include "aboutbox.h"

#include "aboutwording.h"
#include "core/guard.h"
#include "core/twips.h"
#include "gui/accessiblefactory.h"
#include "gui/artwork.h"
#include "gui/centreonscreen.h"
#include "gui/clientsize.h"
#include "gui/controls.h"
#include "gui/noclosebox.h"
#include "gui/picture.h"
#include "gui/toolkit.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace virbo {

namespace {
QLabel *makePanel(QWidget *parent, const char *name, const QString &text, QRect twips,
                  const QFont &font)
{
    QLabel *panel = makeLabel(parent, name, text, twips, font, Qt::AlignHCenter);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    return panel;
}
} // namespace

AboutBox::AboutBox(Toolkit &tools) : toolkit(tools)
{
    installAccessibleFactory();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("sobre"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    refuseCloseRequests(this);
    setWindowTitle(QStringLiteral("  About Virbo!"));
    setWindowIcon(applicationIcon());
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 12));
    setFormBackground(this, QColor(0xC0, 0xC0, 0xC0));
    buildControls();

    fixWindowSize(*this, clientSizeFor(*this, 5445, 3405));
    centreOnScreen(*this, toolkit);
    toolkit.setTopmost(this, true);
    image1->setArtwork(frames[0]->artworkName());
    timer2->start();
    setCursor(Qt::ArrowCursor);
    ok->setEnabled(true);
    ok->setVisible(true);
}

void AboutBox::buildControls()
{
    QLabel *panel = makePanel(this, "SSPanel1", QString(), twRect(120, 120, 5175, 3135), font());
    makePanel(panel, "SSPanel2", QStringLiteral("V I R B O !"), twRect(1200, 480, 2655, 495),
              layoutFont(QStringLiteral("Times New Roman"), 18));

    const QString serif = QStringLiteral("Times New Roman");
    QLabel *subject =
        makeLabel(panel, "Label5",
                  QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
                  twRect(1080, 960, 3255, 615), layoutFont(serif, 12, false), Qt::AlignHCenter);
    setColours(subject, QColor(), Qt::black);
    makeLabel(panel, "Label1",
              QStringLiteral("On the basis of the book: ") + aboutwording::textbookTitle,
              twRect(360, 1680, 3975, 255), layoutFont(serif, 9, false, true));
    makeLabel(panel, "Label4", aboutwording::authorship, twRect(360, 2040, 1455, 615),
              layoutFont(serif, 9, false));
    makeLabel(panel, "Label6", QStringLiteral("For more information click here:"),
              twRect(1920, 2760, 2775, 255), layoutFont(serif, 9.75, false, true));
    // Read with the title when the box opens: a screen reader reads no window's labels unasked.
    QStringList texts;
    for (const QLabel *label : panel->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        texts << label->text();
    setAccessibleDescription(texts.join(QLatin1Char(' ')).simplified());

    image1 = new Picture(panel, "Image1", QStringLiteral("Virbo logo"));
    image1->setGeometry(twRect(4560, 120, 495, 495));
    image2 = new Picture(panel, "Image2", QStringLiteral("More information"),
                         QStringLiteral("notepad.svg"));
    image2->setGeometry(twRect(4680, 2640, 360, 360));
    image2->setCursor(Qt::PointingHandCursor);
    image2->makePressable();
    connect(image2, &Picture::clicked, this, [this] { guarded([&] { showInformation(); }); });

    const int frameX[3] = {240, 960, 1680};
    const char *frameNames[3] = {"Image3", "Image4", "Image5"};
    for (int i = 0; i < 3; ++i) {
        frames[i] = new Picture(this, frameNames[i], QStringLiteral("Logo frame %1").arg(i + 1),
                                QStringLiteral("logo%1.svg").arg(i + 1));
        frames[i]->setGeometry(twRect(frameX[i], 3000, 615, 495));
        frames[i]->hide();
    }

    ok = makeButton(this, "Command1", QStringLiteral("&OK"), twRect(360, 2760, 855, 375),
                    layoutFont(QStringLiteral("MS Sans Serif"), 9.75));
    setColours(ok, QColor(0xC0, 0xC0, 0xC0), Qt::black);
    ok->raise();
    // OK keeps the focus the box opens with; Tab goes on to the notepad.
    chainTabOrder({ok, image2});
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { guarded([&] { close(); }); });

    timer2 = new QTimer(this);
    timer2->setObjectName(QStringLiteral("Timer2"));
    timer2->setInterval(700);
    connect(timer2, &QTimer::timeout, this, [this] { guarded([&] { advanceLogo(); }); });
}

void AboutBox::advanceLogo()
{
    for (int i = 0; i < 3; ++i) {
        if (image1->artworkName() == frames[i]->artworkName()) {
            image1->setArtwork(frames[(i + 1) % 3]->artworkName());
            return;
        }
    }
    image1->setArtwork(frames[0]->artworkName());
}

QString AboutBox::informationText()
{
    const QString indent(5, QLatin1Char(' '));
    const QString gap = QStringLiteral("\r\n\r\n");
    return indent + aboutwording::firstParagraph + gap + indent + aboutwording::secondParagraph +
           gap + indent +
           QStringLiteral("If you have any remark or suggestion, or you just want to let us "
                          "know you are using the program, please contact me:  ") +
           QStringLiteral("\r\n") + QString(49, QLatin1Char(' ')) + aboutwording::contactAddress;
}

void AboutBox::showInformation()
{
    toolkit.messageBox(this, Toolkit::Icon::Information, QStringLiteral("About Virbo!"),
                       informationText());
}

} // namespace virbo
