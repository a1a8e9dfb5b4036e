#include "WindowHoldTest.h"

#include "CloseBehindDialog.h"
#include "platform/QtDialogs.h"
#include "platform/WindowHold.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A window deleted when closed, as the program's companion windows are, with a Close
// button a screen reader can press; `inner` is a widget inside it that opens dialogs.
class Companion
{
public:
    explicit Companion(QWidget *parent = nullptr) : window(new QDialog(parent))
    {
        window->setAttribute(Qt::WA_DeleteOnClose);
        inner = new QWidget(window);
        auto *close = new QPushButton(QStringLiteral("Close"), window);
        close->setObjectName(QStringLiteral("cmdClose"));
        QObject::connect(close, &QPushButton::clicked, window, &QDialog::close);
        window->show();
    }

    QPointer<QDialog> window;
    QWidget *inner;
};

// What ends a window while a dialog it opened runs.
enum class Ending { Closed, ClosedByScreenReader, OwnersDeleteLater };

// Ends `window` from within the event loop of a dialog, as happens in the running program.
void end(QWidget *window, Ending ending)
{
    if (ending != Ending::OwnersDeleteLater) {
        closeBehindDialog(window, ending == Ending::Closed ? CloseRoute::Close : CloseRoute::AccessibleCloseButton,
                          QStringLiteral("cmdClose"));
        return;
    }
    QEventLoop dialogLoop;
    QTimer::singleShot(0, &dialogLoop, [&] {
        window->deleteLater();
        QMetaObject::invokeMethod(&dialogLoop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    dialogLoop.exec();
}

// Runs an event loop as a dialog does, which carries out the deletions posted before it.
void runDialogLoop()
{
    QEventLoop loop;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
}

// Does `act` once the dialog shows, then cancels it, whatever kind of dialog it is.
void whenDialogShown(std::function<void()> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            QFAIL("No dialog was shown.");
        const QPointer<QWidget> shown(dialog);
        act();
        if (shown)
            qobject_cast<QDialog *>(shown.data())->reject();
    });
}

} // namespace

Q_DECLARE_METATYPE(Ending)

void WindowHoldTest::deletionWaitsForTheHold_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("fromWindowOnTop");   // the dialog's window sits on the window ended

    QTest::newRow("closed") << Ending::Closed << false;
    QTest::newRow("Close pressed by a screen reader") << Ending::ClosedByScreenReader << false;
    QTest::newRow("its owner's deleteLater") << Ending::OwnersDeleteLater << false;
    QTest::newRow("the window under the dialog's window closed") << Ending::Closed << true;
}

void WindowHoldTest::deletionWaitsForTheHold()
{
    QFETCH(Ending, ending);
    QFETCH(bool, fromWindowOnTop);
    Companion base;
    Companion onTop(base.window);
    const QPointer<QDialog> ended = base.window;

    {
        const WindowHold hold(fromWindowOnTop ? onTop.inner : base.inner);
        end(ended, ending);
        runDialogLoop();
        QVERIFY(ended);
        // The close itself is not held.
        QCOMPARE(ended->isVisible(), ending == Ending::OwnersDeleteLater);
    }

    QVERIFY(ended);   // not under the code that held it
    QTRY_VERIFY(!ended);
}

void WindowHoldTest::nestedHoldsWaitForTheOutermost()
{
    Companion companion;
    {
        const WindowHold outer(companion.inner);
        {
            const WindowHold inner(companion.window);
            end(companion.window, Ending::Closed);
        }
        runDialogLoop();
        QVERIFY(companion.window);
    }
    QTRY_VERIFY(!companion.window);
}

void WindowHoldTest::nothingHappensWithoutADeletion()
{
    Companion companion;
    {
        const WindowHold hold(companion.inner);
        runDialogLoop();
    }
    runDialogLoop();
    QVERIFY(companion.window);
    QVERIFY(companion.window->isVisible());
    // A later close deletes the window as ever.
    companion.window->close();
    QTRY_VERIFY(!companion.window);
}

void WindowHoldTest::qtDialogsHoldTheirParent_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *dialog : {"message", "open", "save", "folder", "font", "colour"})
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

// The real boxes and choosers, on the stack as the parent's children: a close behind
// them, in their own event loop, must not delete them with the window.
void WindowHoldTest::qtDialogsHoldTheirParent()
{
    QFETCH(QString, dialog);
    QtDialogs dialogs;
    Companion companion;
    whenDialogShown([window = companion.window] { closeBehindDialog(window, CloseRoute::Close); });

    QWidget *parent = companion.inner;
    if (dialog == QLatin1String("message"))
        dialogs.message(parent, QStringLiteral("Title"), QStringLiteral("Text"), Dialogs::Buttons::OkCancel,
                        Dialogs::Icon::Question, Dialogs::Button::Ok);
    else if (dialog == QLatin1String("open"))
        QVERIFY(!dialogs.openFileName(parent, QStringLiteral("Open"), QDir::tempPath(), QStringLiteral("All (*)")));
    else if (dialog == QLatin1String("save"))
        QVERIFY(!dialogs.saveFileName(parent, QStringLiteral("Save"), QDir::tempPath() + QStringLiteral("/x.txt"),
                                      QStringLiteral("Text (*.txt)"), QStringLiteral("txt")));
    else if (dialog == QLatin1String("folder"))
        QVERIFY(!dialogs.folderName(parent, QStringLiteral("Folder"), QDir::tempPath()));
    else if (dialog == QLatin1String("font"))
        QVERIFY(!dialogs.chooseFont(parent, QFont()));
    else
        QVERIFY(!dialogs.chooseColour(parent, Qt::red));

    QVERIFY(companion.window);
    QTRY_VERIFY(!companion.window);
}
