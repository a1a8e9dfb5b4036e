#pragma once

#include <QGroupBox>
#include <QSize>

class Dialogs;
class QTextEdit;
class SettingsStore;

// The net's preamble beside the lists: a Rich Text Format document from the program
// folder, shown read-only (selectable, and read by screen readers) in a captionless
// frame. The operator may restyle the selected text; nothing of it is written back, and
// the next start shows the file as it is. A file that is missing or not whole Rich Text
// leaves the panel empty.
class PreamblePanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit PreamblePanel(QWidget *parent = nullptr);

    QTextEdit *text() const { return text_; }

    // Shows the document from its top; false (and an empty panel) when it cannot be read.
    bool load(const QString &path);

    // Asks for a font for the selection, opening on the selection's font when the
    // "Preamble" keys say so and on the panel's default otherwise (8 points on a 1024 x
    // 768 screen), and applies its name, bold, italic and whole points. False when
    // cancelled.
    bool chooseSelectionFont(Dialogs &dialogs, const SettingsStore &settings, QSize screen);
    // Asks for a colour for the selection, always opening on black. False when cancelled.
    bool chooseSelectionColour(Dialogs &dialogs);

    // The panel's own font where the document sets none.
    static QFont defaultFont();

private:
    QFont offeredFont(const SettingsStore &settings, QSize screen) const;

    QTextEdit *text_;
};
