#include "support/testapp.h"
#include "support/windowroles.h"

#include "exercises/gapfill/gui/ex5window.h"
#include "exercises/gapfill/gui/ex6window.h"
#include "exercises/gapfill/gui/gaplock.h"
#include "gui/exercisewindow.h"
#include "gui/highcontrast.h"
#include "gui/keychart.h"
#include "gui/look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace virbo;

// Every window looks the same whatever palette the system's theme gives, a dark one too. When
// the learner asks for high contrast, every text stands out from what is behind it by 7:1 at
// least, the gap states stay apart, and the look changes with the system's while windows are
// open.
class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void lightPaletteIsQtsDefault();
    void sameOnADarkTheme_data();
    void sameOnADarkTheme();
    void readableInHighContrast_data();
    void readableInHighContrast();
    void gapStatesApart();
    void changesWhileOpen_data();
    void changesWhileOpen();

private:
    QPalette qtDefault;
    QTemporaryDir darkShots;
};

namespace {
constexpr char shotsOption[] = "--shots";

// A window as the learner sees most of it: with a run on and its key chart open.
QWidget *openShown(TestApp &app, int window)
{
    QWidget *shown = app.openWithRun(window);
    if (auto *exercise = qobject_cast<ExerciseWindow *>(shown))
        QTest::mouseClick(exercise->charButton(), Qt::LeftButton);
    return shown;
}

QImage shotOf(QWidget *window)
{
    QApplication::processEvents();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The windows as a program started on the system's theme draws them, one file each.
int writeShots(const QString &folder)
{
    initTestFonts();
    // What the theme gives before the program sets its own.
    QFile system(QDir(folder).filePath(QStringLiteral("system-window")));
    if (!system.open(QIODevice::WriteOnly))
        return 1;
    system.write(QApplication::palette().color(QPalette::Window).name().toLatin1());
    system.close();
    followSystemLook();
    for (int window : {0, 7, 1, 2, 3, 4, 5, 6}) {
        TestApp app;
        if (!shotOf(openShown(app, window))
                 .save(QDir(folder).filePath(QStringLiteral("%1.png").arg(window))))
            return 1;
    }
    return 0;
}

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the area shows, and the one that stands out from it the most: the
// background and the ink of a text on it.
struct Colours
{
    QRgb background;
    QRgb ink;
};

Colours coloursOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    Colours found{most.key(), most.key()};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (contrast(it.key(), found.background) > contrast(found.ink, found.background))
            found.ink = it.key();
    return found;
}

// Inside the control's frame and bevel, which may stand out more than its text; a text area's
// page without its scroll bar.
QImage areaOf(const QImage &shot, const QWidget *window, const QWidget *control)
{
    if (auto *area = qobject_cast<const QPlainTextEdit *>(control))
        control = area->viewport();
    const auto *frame = qobject_cast<const QFrame *>(control);
    const int inset = frame ? frame->frameWidth() + 1 : 4;
    const QRect inside = control->rect().adjusted(inset, inset, -inset, -inset);
    return shot.copy(inside.translated(control->mapTo(window, QPoint(0, 0))));
}

bool showsText(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return !label->text().trimmed().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return !field->text().trimmed().isEmpty();
    if (auto *area = qobject_cast<const QPlainTextEdit *>(control))
        return !area->toPlainText().trimmed().isEmpty();
    return qobject_cast<const QMenuBar *>(control);
}
} // namespace

void TestLooks::initTestCase()
{
    qtDefault = QApplication::palette();
    initTestFonts();
#ifdef Q_OS_WIN
    QVERIFY2(qtDefault.color(QPalette::Window).lightness() < 128,
             "the system's colours are not High Contrast Black");
#else
    // The same windows as a program on GTK's dark Adwaita draws them.
    QVERIFY(darkShots.isValid());
    QProcess dark;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    dark.setProcessEnvironment(env);
    // What the dark run says of a failure (a sanitizer's report) shows with this test's.
    dark.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dark.start(QCoreApplication::applicationFilePath(), {shotsOption, darkShots.path()});
    QVERIFY(dark.waitForFinished(60000));
    QCOMPARE(dark.exitCode(), 0);
#endif
}

void TestLooks::cleanup()
{
    setHighContrastProbe({});
}

// The windows' fixed colours were chosen on the palette Qt gives where no theme has one.
void TestLooks::lightPaletteIsQtsDefault()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("the platform's theme gives a palette of its own");
    followSystemLook();
    const QPalette kept = QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            QVERIFY2(kept.color(g, r).rgba() == qtDefault.color(g, r).rgba(),
                     qPrintable(QStringLiteral("group %1 role %2: %3, not %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(kept.color(g, r).name(QColor::HexArgb),
                                         qtDefault.color(g, r).name(QColor::HexArgb))));
        }
}

void TestLooks::sameOnADarkTheme_data()
{
    addWindowRows();
}

void TestLooks::sameOnADarkTheme()
{
#ifdef Q_OS_WIN
    QSKIP("GTK's dark theme is Linux's; on Windows the windows are measured in high contrast");
#endif
    QFETCH(int, window);
    QFile system(QDir(darkShots.path()).filePath(QStringLiteral("system-window")));
    QVERIFY(system.open(QIODevice::ReadOnly));
    // Else the theme was not there, and nothing would be shown here.
    QVERIFY2(QColor(QString::fromLatin1(system.readAll())).lightness() < 128,
             "the dark GTK theme gave no dark palette");
    followSystemLook();
    TestApp app;
    const QImage light = shotOf(openShown(app, window));
    const QImage dark(QDir(darkShots.path()).filePath(QStringLiteral("%1.png").arg(window)));
    QCOMPARE(dark.size(), light.size());
    QVERIFY(dark.convertToFormat(QImage::Format_RGB32) == light);
}

void TestLooks::readableInHighContrast_data()
{
    addWindowRows();
}

void TestLooks::readableInHighContrast()
{
    QFETCH(int, window);
    setHighContrastProbe([] { return true; });
    followSystemLook();
    TestApp app;
    QWidget *shown = openShown(app, window);
    const QImage shot = shotOf(shown);
    int measured = 0;
    for (QWidget *control : shown->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(shown) || !showsText(control) ||
            control->mapTo(shown, QPoint()).x() >= shown->width())
            continue;
        const Colours colours = coloursOf(areaOf(shot, shown, control));
        const double ratio = contrast(colours.ink, colours.background);
        QVERIFY2(ratio >= 7.0, qPrintable(QStringLiteral("%1: %2:1 (%3 on %4)")
                                              .arg(control->objectName())
                                              .arg(ratio, 0, 'f', 2)
                                              .arg(QColor(colours.ink).name(),
                                                   QColor(colours.background).name())));
        ++measured;
    }
    QVERIFY(measured > 3);
}

// Open, locked and answered gaps, and the text around them, each in colours of their own.
void TestLooks::gapStatesApart()
{
    setHighContrastProbe([] { return true; });
    followSystemLook();
    TestApp app;
    auto *five = app.open<Ex5Window>(5);
    QLineEdit *gap = five->gaps()[0];
    // Text to measure in every state.
    gap->setText(QStringLiteral("ír"));
    const Colours open = coloursOf(areaOf(gap->grab().toImage(), gap, gap));
    bool locked = false;
    setGapLocked(*gap, locked, app.state.palettes);
    const Colours shut = coloursOf(areaOf(gap->grab().toImage(), gap, gap));

    TestApp other;
    auto *six = other.open<Ex6Window>(6);
    for (QLineEdit *sixGap : {six->gaps()[0], six->gaps()[1]})
        sixGap->setText(QStringLiteral("ír"));
    six->gaps()[1]->setEnabled(false);
    const auto inside = [](QWidget *field) {
        return coloursOf(areaOf(field->grab().toImage(), field, field));
    };
    const Colours answered = inside(six->gaps()[1]);
    const Colours piece = inside(six->pieces()[0]);
    const Colours waiting = inside(six->gaps()[0]);

    const auto apart = [](Colours a, Colours b) {
        return a.background != b.background || a.ink != b.ink;
    };
    QVERIFY(apart(open, shut));
    QVERIFY(apart(waiting, answered));
    QVERIFY(apart(answered, piece));
    const std::pair<const char *, Colours> states[] = {{"open", open},
                                                       {"locked", shut},
                                                       {"answered", answered},
                                                       {"piece", piece},
                                                       {"waiting", waiting}};
    for (const auto &[name, state] : states)
        QVERIFY2(contrast(state.ink, state.background) >= 7.0,
                 qPrintable(QStringLiteral("%1: %2 on %3")
                                .arg(QLatin1String(name), QColor(state.ink).name(),
                                     QColor(state.background).name())));
}

void TestLooks::changesWhileOpen_data()
{
    addWindowRows();
}

// The system's setting turned on and off again while a window is open.
void TestLooks::changesWhileOpen()
{
    QFETCH(int, window);
    bool on = true;
    setHighContrastProbe([&on] { return on; });
    followSystemLook();
    QImage opened;
    {
        TestApp fresh;
        opened = shotOf(openShown(fresh, window));
    }
    on = false;
    followSystemLook();
    TestApp app;
    QWidget *shown = openShown(app, window);
    const QImage before = shotOf(shown);

    QEvent change(QEvent::ThemeChange);
    on = true;
    QCoreApplication::sendEvent(shown, &change);
    QTRY_VERIFY(highContrastLook());
    QVERIFY(shotOf(shown) == opened);

    on = false;
    QCoreApplication::sendEvent(shown, &change);
    QTRY_VERIFY(!highContrastLook());
    QVERIFY(shotOf(shown) == before);
}

#ifdef Q_OS_WIN
// Windows' High Contrast Black for the whole wine session, which only a prefix of the test's
// own may have.
void useHighContrastBlack()
{
    const int elements[] = {COLOR_WINDOW,    COLOR_WINDOWTEXT,    COLOR_BTNFACE,  COLOR_BTNTEXT,
                            COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT, COLOR_3DHIGHLIGHT,
                            COLOR_3DSHADOW,  COLOR_3DDKSHADOW,    COLOR_3DLIGHT,  COLOR_MENU,
                            COLOR_MENUTEXT,  COLOR_MENUBAR,       COLOR_INFOBK,   COLOR_INFOTEXT,
                            COLOR_HOTLIGHT};
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    const COLORREF colours[] = {black,
                                white,
                                black,
                                white,
                                RGB(0x1A, 0xEB, 0xFF),
                                black,
                                RGB(0x3F, 0xF2, 0x3F),
                                white,
                                white,
                                white,
                                white,
                                black,
                                white,
                                black,
                                black,
                                white,
                                RGB(0xFF, 0xFF, 0x00)};
    static_assert(std::size(elements) == std::size(colours));
    SetSysColors(int(std::size(elements)), elements, colours);
}
#endif

// Started with the option and a folder, the program writes the windows there as the system's
// theme shows them, for the test run that compares them.
int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsSet("VIRBO_LOOKS_HIGH_CONTRAST_BLACK"))
        useHighContrastBlack();
#endif
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 3 && qstrcmp(argv[1], shotsOption) == 0)
        return writeShots(QString::fromLocal8Bit(argv[2]));
    TestLooks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_looks.moc"
