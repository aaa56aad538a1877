#include "menuwindow.h"

#include "core/appstate.h"
#include "core/guard.h"
#include "core/twips.h"
#include "gui/artwork.h"
#include "gui/bakedartwork.h"
#include "gui/bakedicon.h"
#include "gui/centreonscreen.h"
#include "gui/clientsize.h"
#include "gui/controls.h"
#include "gui/fieldprompt.h"
#include "gui/noclosebox.h"
#include "gui/palettes.h"
#include "gui/toolkit.h"
#include "menuactions.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace virbo {

namespace {
struct MenuEntry
{
    const char *button;
    int buttonY;
    const char *label;
    const char *text;
    QRect labelPlace;
};

// The six exercises in menu order, as laid out.
// clang-format off
const MenuEntry entries[6] = {
    {"AniButton1",     1200, "Label1", "Put in the correct suffixes.  (-val, -vel)",         {1560, 1320, 4095, 255}},
    {"AniButton3",     1920, "Label2", "Answer the questions using the words in brackets.", {1560, 1920, 4095, 615}},
    {"AniButton4",     2640, "Label4", "Put in the correct verbal suffixes.",                {1560, 2760, 4095, 255}},
    {"AniPushButton1", 3360, "Label3", "Make sentences. Use reported speech.",               {1560, 3480, 4095, 375}},
    {"AniPushButton2", 4080, "Label5", "Fill in the gaps.",                                  {1560, 4200, 1815, 375}},
    {"AniPushButton3", 4800, "Label6", "Fill in the gaps.",                                  {1560, 4920, 1815, 375}},
};
// clang-format on

constexpr QSize handSize(tw(1215) - 8, tw(630) - 8);
static_assert(menuHand.size == handSize, "the hand is baked at the size of the menu's buttons");

const QIcon &handIcon()
{
    static const QIcon icon = bakedIcon(menuHand);
    return icon;
}
} // namespace

MenuWindow::MenuWindow(const AppState &appState, Toolkit &tools, MenuActions &actions)
    : state(appState), toolkit(tools), shell(actions)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("alap"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    refuseCloseRequests(this);
    setWindowIcon(applicationIcon());
    setFont(layoutFont(QStringLiteral("MS Sans Serif"), 8.25));
    buildControls();
    load();
}

void MenuWindow::buildControls()
{
    auto *area = new QWidget(this);
    setFormBackground(area, QColor(0xC0, 0xC0, 0xC0));
    setCentralWidget(area);

    QLabel *heading = makeLabel(
        area, "Panel3D1", QStringLiteral("Choose an exercise and click the icon"),
        twRect(360, 240, 5295, 750), layoutFont(QStringLiteral("Times New Roman"), 14.25));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
    heading->setLineWidth(2);
    // Read with the window's title when the menu opens, before any button has the focus.
    setAccessibleDescription(heading->text());

    const QFont labelFont = layoutFont(QStringLiteral("Times New Roman"), 12);
    for (int i = 0; i < 6; ++i) {
        const MenuEntry &entry = entries[i];
        buttons[i] = makeButton(area, entry.button, QString(),
                                twRect(240, entry.buttonY, 1215, 630), font());
        buttons[i]->setIcon(handIcon());
        buttons[i]->setIconSize(handSize);
        buttons[i]->setAccessibleName(QStringLiteral("Exercise %1").arg(i + 1));
        // The picture says nothing: the instruction beside it tells what it opens.
        const QString instruction = QString::fromUtf8(entry.text);
        buttons[i]->setAccessibleDescription(promptText({instruction}));
        makeLabel(area, entry.label, instruction, twRect(entry.labelPlace), labelFont);
        connect(buttons[i], &QPushButton::clicked, this,
                [this, i] { guarded([&] { this->shell.goToExercise(i + 1, this); }); });
    }

    end = makeButton(area, "Command1", QStringLiteral("&End"), twRect(2280, 5880, 1215, 495),
                     layoutFont(QStringLiteral("MS Sans Serif"), 12));
    // The light palette's window colour, which the system's may not be.
    setColours(end, lightPalette().color(QPalette::Base),
               lightPalette().color(QPalette::ButtonText));
    connect(end, &QPushButton::clicked, this,
            [this] { guarded([&] { this->shell.endProgram(); }); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("mnuabout"));
    connect(about, &QAction::triggered, this,
            [this] { guarded([&] { this->shell.openAbout(); }); });

    fixWindowSize(*this,
                  clientSizeFor(*area, 5985, 6915) + QSize(0, menuBar()->sizeHint().height()));
}

QPushButton *MenuWindow::exerciseButton(int exercise) const
{
    return exercise >= 1 && exercise <= 6 ? buttons[exercise - 1] : nullptr;
}

void MenuWindow::load()
{
    // The background goes up behind the menu as soon as the menu is on screen, so that the
    // menu is not kept waiting for it.
    QTimer::singleShot(0, this, [this] { guarded([&] { shell.showBackground(); }); });
    centreOnScreen(*this, toolkit);
    setWindowTitle(state.msgTitle);
    toolkit.setTopmost(this, true);
}

} // namespace virbo
