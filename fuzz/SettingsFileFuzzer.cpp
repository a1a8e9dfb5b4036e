// Writes arbitrary bytes as the settings file and runs what start-up reads from it: the
// start-up window's decisions, the options, the month's figures and every font size and
// colour the stored styles would give the main window's controls; then adds a net to the
// month as the program's end does. Every size and figure read must stay in its bounds.
//
// The styles are checked through the size and colour rules the window applies, not on
// widgets: setting a widget's font costs more than everything else here together, and the
// rules are where a stored value is bounded.
#include "app/NetIdentity.h"
#include "app/SplashStartup.h"
#include "platform/SettingsStore.h"
#include "report/MonthlyTallies.h"
#include "roster/CheckinOptions.h"
#include "appearance/ColourValue.h"
#include "appearance/FontSizeRules.h"
#include "appearance/OptionsMenu.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using FontSizeRules::Occasion;

QTemporaryDir *workFolder;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkFigures(const SettingsStore &store, qint64 more)
{
    for (const QString &key : {QStringLiteral("Sessions"), QStringLiteral("Checkins"), QStringLiteral("Traffic")}) {
        const qint64 figure = monthFigure(store, key);
        check(figure >= -1000000000000000 - more && figure <= 1000000000000000 + more);
    }
}

void runStartup(SettingsStore &store, size_t size)
{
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
}

void checkSizes(const QString &storedSize, std::initializer_list<Occasion> occasions)
{
    for (const Occasion occasion : occasions) {
        for (const FontSizeRules::ControlFontSize &size : FontSizeRules::sizesFor(occasion, storedSize))
            check(size.points >= FontSizeRules::smallestPoints && size.points <= FontSizeRules::largestPoints);
    }
}

void checkStyles(const SettingsStore &store)
{
    const QString screen = QStringLiteral("Screen");
    const QString form = QStringLiteral("Form");
    const QString formData = QStringLiteral("FormData");
    const QString size = QStringLiteral("Size");

    const int controlsSize = FontSizeRules::controlsFontSize(store.readSetting(screen, size));
    check(controlsSize >= FontSizeRules::smallestPoints && controlsSize <= FontSizeRules::largestPoints);
    checkSizes(store.readSetting(screen, size), {Occasion::StartScreen, Occasion::MaximisedScreen});
    checkSizes(store.readSetting(form, size), {Occasion::StartForm, Occasion::MaximisedForm});
    checkSizes(store.readSetting(formData, size), {Occasion::StartFormData, Occasion::MaximisedFormData});

    const QStringList colours = {store.readSetting(screen, QStringLiteral("FGColor")),
                                 store.readSetting(screen, QStringLiteral("BGColor")),
                                 store.readSetting(form, QStringLiteral("FGColor")),
                                 store.readSetting(form, QStringLiteral("BGColor")),
                                 store.readSetting(formData, QStringLiteral("FontColor"))};
    for (const QString &text : colours) {
        if (const std::optional<QColor> colour = ColourValue::fromText(text))
            check(colour->isValid());
    }
}

void restoreOptions(SettingsStore &store)
{
    CheckinOptions options;
    QAction entries[4];
    for (QAction &entry : entries)
        entry.setCheckable(true);
    OptionsMenu menu({&entries[0], &entries[1], &entries[2], &entries[3]}, options, store);
    menu.restoreOptions();
    check(options.autoInsert == !entries[1].isChecked());
}

} // namespace

extern "C" const char *__asan_default_options()
{
    // Each run makes over a thousand small allocations: recording thirty frames for each,
    // and a quarantine of freed blocks larger than many runs together, would take most of
    // the run's time. A fault's own stack is reported whole all the same; for the full
    // allocation stacks, replay a saved case with ASAN_OPTIONS=malloc_context_size=30.
    return "malloc_context_size=2:quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QApplication(qtArgc, qtArgv);
    // Each run puts its bytes in the settings file: in memory (a tmpfs) that costs little,
    // so the fuzzer spends its time in the readers.
    const QString memory = QStringLiteral("/dev/shm");
    workFolder = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
        ? new QTemporaryDir(memory + QStringLiteral("/kestrelo-fuzz-settings-XXXXXX"))
        : new QTemporaryDir;
    // libFuzzer ends by calling exit(): the folder goes with the process.
    std::atexit([] { delete workFolder; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = workFolder->filePath(QStringLiteral("DORVA.ini"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        // What start-up reads and what the end writes, as one batch over one reading of
        // the file. The writes are held, and read back, but never reach the file: writing
        // it is the settings library's work, and would take most of each run.
        SettingsStore store(path, SettingsStore::Writes::HeldInMemory);
        const SettingsStore::Batch batch(store);
        checkFigures(store, 0);
        runStartup(store, size);
        checkStyles(store);
        restoreOptions(store);
        addNetToMonth(store, 3);
        checkFigures(store, 3);
    }
    // The settings library keeps a parsed file in a cache after its last reader, to be
    // freed only by a later run: libFuzzer would take that for a leak and run the input
    // again to hunt for it. Read once more when the file is gone, the entry is dropped.
    QFile::remove(path);
    const QSettings emptied(path, QSettings::IniFormat);
    return 0;
}
