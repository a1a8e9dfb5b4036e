/*
 * Answers the history service's passwordWanted signal. The first request of the run opens a
 * password box; each later request only puts a warning on the notice bar. A non-empty answer is
 * passed to the history service, while a cancelled or empty one sets nothing.
 */
#include "HistoryPasswordPrompt.h"

#include "appearance/NoticeBar.h"
#include "history/HistoryService.h"
#include "platform/Dialogs.h"
#include "platform/PrintableText.h"

namespace {

// The server's words are shown as they came, escaped and cut: they are outside input.
constexpr int MaxWords = 300;

} // namespace

HistoryPasswordPrompt::HistoryPasswordPrompt(HistoryService &history, Dialogs &dialogs, QWidget &window,
                                             NoticeBar &notices, QObject *parent)
    : QObject(parent), history_(history), dialogs_(dialogs), window_(window), notices_(notices)
{
    connect(&history_, &HistoryService::passwordWanted, this, &HistoryPasswordPrompt::onPasswordWanted);
}

QString HistoryPasswordPrompt::question(const QString &server, const QString &serverWords)
{
    // The server name and its words are filled in by one arg call, so a % sign in the server's
    // words is not read as another marker.
    return QStringLiteral("The net history's server %1 asks for a password:\n\n%2\n\nThe password serves this run "
                          "only, for the history and a shared net; it is never written anywhere.")
        .arg(server, PrintableText::escaped(serverWords.trimmed(), MaxWords));
}

void HistoryPasswordPrompt::onPasswordWanted(const QString &serverWords)
{
    const QString server = history_.location().displayName();
    // asked_ stays set even when the box was cancelled, so every later request in the run goes to
    // the notice bar, whatever the first answer was.
    if (asked_) {
        notices_.showWarning(QStringLiteral("The net history's server %1 asks for a password (%2); type it in "
                                            "Options > Net History.")
                                 .arg(server, PrintableText::escaped(serverWords.trimmed(), MaxWords)));
        return;
    }
    asked_ = true;
    const std::optional<QString> password =
        dialogs_.password(&window_, QStringLiteral("Net History Password"), question(server, serverWords));
    // An empty or cancelled answer leaves the history service without a password.
    if (password && !password->isEmpty())
        history_.setPassword(*password);
}
