#include "app/menuwindow.h"
#include "app/shell.h"
#include "core/appstate.h"
#include "gui/exercisewindow.h"
#include "gui/fonts.h"
#include "gui/qttoolkit.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace virbo;

// The real program on a headless Weston, with the stacking read from the compositor: on
// Wayland a client cannot stack its own windows, so only what Weston shows counts.
namespace {

const QString background = QStringLiteral("   V I R B O  !");
const QString menu = QStringLiteral("  Virbo! 14. lecke");

// A compositor of this run's own. It must be up before the application object, which picks
// its platform when it is made.
class Weston
{
public:
    Weston();
    ~Weston();

    QString skipReason;
    QString failReason;

private:
    void start(const QString &program, const QString &socket);

    QTemporaryDir runtimeDir; // mode 700, as Wayland wants its runtime directory
    pid_t pid = -1;
};

Weston::Weston()
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    const QString program = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so");
    if (program.isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("weston-debug")).isEmpty())
        skipReason = QStringLiteral("weston is not installed");
    else if (!QFileInfo::exists(plugin))
        skipReason = QStringLiteral("Qt's wayland platform plugin is not installed");
    else if (!runtimeDir.isValid())
        failReason = QStringLiteral("no runtime directory: ") + runtimeDir.errorString();
    else
        start(program, QStringLiteral("virbo-test-%1").arg(getpid()));
}

void Weston::start(const QString &program, const QString &socket)
{
    const QString log = runtimeDir.filePath(QStringLiteral("weston.log"));
    const QByteArray path = QFile::encodeName(program);
    const QByteArray socketArg = "--socket=" + QFile::encodeName(socket);
    const QByteArray logArg = "--log=" + QFile::encodeName(log);
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        // It goes with the test, also when the test dies on a sanitizer report.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execl(path.constData(), "weston", "--backend=headless-backend.so", "--use-pixman",
              "--debug", socketArg.constData(), logArg.constData(), nullptr);
        _exit(127);
    }
    if (pid < 0) {
        failReason = QStringLiteral("weston could not be started");
        return;
    }
    for (int tries = 0; tries < 500; ++tries) {
        if (QFileInfo::exists(runtimeDir.filePath(socket))) {
            qputenv("WAYLAND_DISPLAY", QFile::encodeName(socket));
            qputenv("QT_QPA_PLATFORM", "wayland");
            return;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            break;
        }
        QThread::msleep(20);
    }
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    failReason =
        QStringLiteral("weston did not come up:\n") + QString::fromLocal8Bit(file.readAll());
}

Weston::~Weston()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The program's windows as Weston stacks them, topmost first.
QStringList views()
{
    QProcess debug;
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!debug.waitForFinished(5000))
        return {QStringLiteral("weston-debug gave no scene graph")};
    static const QRegularExpression view(QStringLiteral("top-level window '(.*)' of "));
    QStringList titles;
    for (const QRegularExpressionMatch &match :
         view.globalMatch(QString::fromUtf8(debug.readAllStandardOutput())))
        titles << match.captured(1);
    return titles;
}

// What Weston shows once it shows the expected windows, or after five seconds.
QStringList viewsOnce(const QStringList &expected)
{
    QStringList shown;
    // The caller compares, so that a failure shows what Weston shows.
    static_cast<void>(QTest::qWaitFor([&] { return (shown = views()) == expected; }, 5000));
    return shown;
}

// Warnings outside the test functions (connecting to the compositor, the last clean-up)
// fail the run as well; inside them Qt Test's own handler takes over.
bool warned = false;
QtMessageHandler previousHandler = nullptr;

void noteWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    warned = warned || type == QtWarningMsg || type == QtCriticalMsg;
    previousHandler(type, context, message);
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT
public:
    explicit TestWayland(const Weston &compositor) : weston(compositor) {}

private slots:
    void initTestCase();
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void exerciseAboveBackground_data();
    void exerciseAboveBackground();

private:
    const Weston &weston;
};

void TestWayland::initTestCase()
{
    if (!weston.skipReason.isEmpty())
        QSKIP(qPrintable(weston.skipReason));
    QVERIFY2(weston.failReason.isEmpty(), qPrintable(weston.failReason));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    resolveLayoutFonts();
}

void TestWayland::exerciseAboveBackground_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("afterExit");
    const QStringList backToMenu{menu, background};
    QTest::newRow("2") << 2 << menu + QStringLiteral(": 2") << backToMenu;
    QTest::newRow("3") << 3 << menu + QStringLiteral(": 3") << backToMenu;
    QTest::newRow("4") << 4 << menu + QStringLiteral(": 4") << backToMenu;
    QTest::newRow("5") << 5 << menu + QStringLiteral(": 5.") << backToMenu;
    QTest::newRow("6") << 6 << menu + QStringLiteral(": 6.") << backToMenu;
    QTest::newRow("1 ends the program") << 1 << menu + QStringLiteral(": 1.") << QStringList();
}

// Each row is a whole run of the program: start, open the exercise from the menu, Exit.
void TestWayland::exerciseAboveBackground()
{
    QFETCH(int, exercise);
    QFETCH(QString, caption);
    QFETCH(QStringList, afterExit);
    AppState state;
    QtToolkit toolkit;
    Shell shell(state, toolkit);
    shell.start();
    const QStringList atStart{menu, background};
    QCOMPARE(viewsOnce(atStart), atStart);

    QTest::mouseClick(shell.menu()->exerciseButton(exercise), Qt::LeftButton);
    const QStringList opened{caption, background};
    QCOMPARE(viewsOnce(opened), opened);

    const auto *window = dynamic_cast<ExerciseWindow *>(shell.exerciseWindow());
    QVERIFY(window);
    QTest::mouseClick(window->exitButton(), Qt::LeftButton);
    QCOMPARE(viewsOnce(afterExit), afterExit);
    QCOMPARE(shell.hasEnded(), afterExit.isEmpty());
}

int main(int argc, char *argv[])
{
    Weston weston;
    previousHandler = qInstallMessageHandler(noteWarning);
    QApplication app(argc, argv);
    TestWayland test(weston);
    const int failed = QTest::qExec(&test, argc, argv);
    return failed || warned ? 1 : 0;
}

#include "tst_wayland.moc"
