#pragma once

#include "PreambleFile.h"

#include <QGroupBox>
#include <QSize>

class Dialogs;
class QLabel;
class QTextEdit;
class SettingsStore;

// The net's preamble beside the lists: a Rich Text Format document from the program
// folder, shown read-only (selectable, and read by screen readers) in a captionless
// frame. The operator may restyle the selected text; nothing of it is written back, and
// the next start shows the file as it is. Of a file that is damaged or too large the panel
// shows what can be read; then, as for a file missing or not Rich Text, a line above the
// text names the file and says what is wrong.
class PreamblePanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PreamblePanel(QWidget *parent = nullptr);

    QTextEdit *text() const { return text_; }
    // The line above the text; hidden while the file is whole.
    QLabel *notice() const { return notice_; }

    // Shows the document from its top, as much of it as can be read.
    PreambleFile::Outcome load(const QString &path);

    // Asks for a font for the selection, opening on the selection's font when the
    // "Preamble" keys say so and on the panel's default otherwise (8 points on a 1024 x
    // 768 screen), and applies its name, bold, italic and whole points. False when
    // cancelled.
    bool chooseSelectionFont(Dialogs &dialogs, const SettingsStore &settings, QSize screen);
    // Asks for a colour for the selection, always opening on black. False when cancelled.
    bool chooseSelectionColour(Dialogs &dialogs);

    // The panel's own font where the document sets none.
    static QFont defaultFont();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFont offeredFont(const SettingsStore &settings, QSize screen) const;
    void showNotice(const PreambleFile::Reading &reading);
    void placeNotice();

    QTextEdit *text_;
    QLabel *notice_;
    QString noticeText_;
};
