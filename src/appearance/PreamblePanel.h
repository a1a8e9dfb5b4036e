#pragma once

#include "PreambleFile.h"

#include <QFuture>
#include <QGroupBox>
#include <QList>
#include <QSize>

#include <memory>

class Dialogs;
class QLabel;
class QTextDocument;
class QTextEdit;
class QThread;
class QThreadPool;
class SettingsStore;

// The net's preamble beside the lists: a Rich Text Format document from the program
// folder, shown read-only (selectable, and read by screen readers) in a captionless
// frame. The operator may restyle the selected text; nothing of it is written back, and
// the next start shows the file as it is. Of a file that is damaged or too large the panel
// shows what can be read; then, as for a file missing or not Rich Text, a line above the
// text names the file and says what is wrong.
//
// The file is read on a thread of its own, so a large or slow one never holds up the
// window: the panel fills in when the document is ready.
class PreamblePanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PreamblePanel(QWidget *parent = nullptr);
    // Waits for a read still running, whose document would otherwise have nowhere to go.
    ~PreamblePanel() override;

    QTextEdit *text() const { return text_; }
    // The line above the text; hidden while the file is whole.
    QLabel *notice() const { return notice_; }

    // Starts reading the file and returns at once; once read, the panel shows the
    // document from its top, as much of it as can be read, and tells loaded(). A load
    // started meanwhile takes the place of the one before, which is never shown.
    void load(const QString &path);
    bool isLoading() const { return loading_; }

    // Asks for a font for the selection, opening on the selection's font when the
    // "Preamble" keys say so and on the panel's default otherwise (8 points on a 1024 x
    // 768 screen), and applies its name, bold, italic and whole points. False when
    // cancelled.
    bool chooseSelectionFont(Dialogs &dialogs, const SettingsStore &settings, QSize screen);
    // Asks for a colour for the selection, always opening on black. False when cancelled.
    bool chooseSelectionColour(Dialogs &dialogs);

    // The panel's own font where the document sets none.
    static QFont defaultFont();
    // The one thread preamble files are read on. It is not Qt's global pool, on which the
    // window's own painting waits for its helpers: a long read there would hold it up.
    static QThreadPool &readingThread();

signals:
    void loaded(PreambleFile::Outcome outcome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Read;
    static std::shared_ptr<Read> readDocument(const QString &path, quint64 request, QThread *home);
    void showRead(Read &read);
    QFont offeredFont(const SettingsStore &settings, QSize screen) const;
    void showNotice(const PreambleFile::Reading &reading);
    void placeNotice();

    QTextEdit *text_;
    QLabel *notice_;
    QString noticeText_;
    quint64 requests_ = 0;  // the number of the latest load
    bool loading_ = false;
    QList<QFuture<void>> reads_;  // reads not yet known to be over
};
