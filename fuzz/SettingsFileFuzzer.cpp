// Writes arbitrary bytes as the settings file and runs what start-up reads from it: the
// start-up window's decisions, the styles restored onto a small set of the main window's
// controls, the options and the month's figures; then adds a net to the month as the
// program's end does. Every size and figure read must stay in its bounds.
#include "app/NetIdentity.h"
#include "app/SplashStartup.h"
#include "platform/SettingsStore.h"
#include "report/MonthlyTallies.h"
#include "roster/CheckinOptions.h"
#include "ui/Appearance.h"
#include "ui/OptionsMenu.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir *workFolder;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename Control>
void add(QWidget &parent, const char *name)
{
    auto *control = new Control(&parent);
    control->setObjectName(QLatin1String(name));
}

// The styled controls of each group, by the names stored styles know them by.
std::unique_ptr<QWidget> controls()
{
    auto window = std::make_unique<QWidget>();
    for (const char *name : {"lst1", "lstNF"})
        add<QListWidget>(*window, name);
    for (const char *name : {"TxtChkin", "txtCall"})
        add<QLineEdit>(*window, name);
    for (const char *name : {"Label1", "Label3", "Label5", "lblCS", "lblMode", "lblNetMgr", "lblNetCtl", "lblChkins"})
        add<QLabel>(*window, name);
    for (const char *name : {"fraFormData", "fraAdd", "Fra1"})
        add<QGroupBox>(*window, name);
    add<QLabel>(*window->findChild<QWidget *>(QStringLiteral("fraAdd")), "LblNew");
    return window;
}

void checkStyles(const QWidget &window, const Appearance &appearance)
{
    check(appearance.controlsFontSize >= 1 && appearance.controlsFontSize <= 288);
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const double points = control->font().pointSizeF();
        check(points == -1 || (points >= 1 && points <= 288));
    }
}

void checkFigures(const SettingsStore &store, qint64 more)
{
    for (const QString &key : {QStringLiteral("Sessions"), QStringLiteral("Checkins"), QStringLiteral("Traffic")}) {
        const qint64 figure = monthFigure(store, key);
        check(figure >= -1000000000000000 - more && figure <= 1000000000000000 + more);
    }
}

} // namespace

// The font library keeps a few blocks for the life of the process; they are not ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QApplication(qtArgc, qtArgv);
    // Each run writes the settings file, and every write is synced: in memory (a tmpfs)
    // the sync costs nothing, so the fuzzer spends its time in the readers.
    const QString memory = QStringLiteral("/dev/shm");
    workFolder = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
        ? new QTemporaryDir(memory + QStringLiteral("/kestrelo-fuzz-settings-XXXXXX"))
        : new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A fresh name each time: a file rewritten within the same instant at the same size
    // could otherwise be taken for the one read before.
    static int run = 0;
    const QString path = workFolder->filePath(QStringLiteral("DORVA%1.ini").arg(++run));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    SettingsStore store(path);
    checkFigures(store, 0);

    // The first ten days of a month hold the reminder and its re-arming.
    NetIdentity identity;
    SplashStartup startup(store, identity);
    startup.run(QStringLiteral("%1").arg(size % 10 + 1, 2, 10, QLatin1Char('0')),
                [&identity](const QString &name, const QString &call) {
                    identity.userName = name.isEmpty() ? QStringLiteral("JOE") : name.toUpper();
                    identity.userCall = call.isEmpty() ? QStringLiteral("K5ABC") : call.toUpper();
                    identity.userIsNetControl = true;
                },
                [] {});

    std::unique_ptr<QWidget> window = controls();
    Appearance appearance(*window, *window);
    appearance.restore(store);
    checkStyles(*window, appearance);

    CheckinOptions options;
    QAction entries[4];
    for (QAction &entry : entries)
        entry.setCheckable(true);
    OptionsMenu menu({&entries[0], &entries[1], &entries[2], &entries[3]}, options, store);
    menu.restoreOptions();
    check(options.autoInsert == !entries[1].isChecked());

    addNetToMonth(store, 3);
    checkFigures(store, 3);
    QFile::remove(path);
    return 0;
}
