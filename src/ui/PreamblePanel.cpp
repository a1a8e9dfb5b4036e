/*
 * Shows a Rich Text Format file read-only in a group box and lets the operator restyle the
 * selected text through the font and colour dialogs. The constructor and load both give the
 * document bold 11.25-point Times New Roman as its default font, so text the file leaves unstyled
 * takes that font. The font dialog opens on a font built one attribute at a time: each "Preamble"
 * key that holds a value takes its attribute from the current character format, and each empty key
 * takes the panel default.
 */
#include "PreamblePanel.h"

#include "FontSizeRules.h"
#include "RtfReader.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace {

const QString Preamble = QStringLiteral("Preamble");

// True when the "Preamble" section holds a non-empty value for the key; a value stored empty
// counts the same as one never stored.
bool stored(const SettingsStore &settings, const char *key)
{
    return !settings.readSetting(Preamble, QLatin1String(key)).isEmpty();
}

} // namespace

PreamblePanel::PreamblePanel(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraInfo"));
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("rtfInfo"));
    text_->setAccessibleName(QStringLiteral("Net preamble"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::StrongFocus);
    text_->document()->setDefaultFont(defaultFont());
}

QFont PreamblePanel::defaultFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

bool PreamblePanel::load(const QString &path)
{
    QTextDocument &document = *text_->document();
    // The default font is set again before each read, so text the file does not style uses the
    // panel's font.
    document.setDefaultFont(defaultFont());
    const bool read = RtfReader::readFile(path, document);
    // A failed read leaves no partial text: the document is emptied, and the caller learns of the
    // failure from the false result.
    if (!read)
        document.clear();
    // Puts the caret at the start, so the view opens on the top of the document.
    text_->moveCursor(QTextCursor::Start);
    return read;
}

QFont PreamblePanel::offeredFont(const SettingsStore &settings, QSize screen) const
{
    const QTextCharFormat selected = text_->currentCharFormat();
    const QFont selectedFont = selected.font();
    QFont font(stored(settings, "FontName") ? selectedFont.family() : QStringLiteral("Times New Roman"));
    font.setBold(stored(settings, "Bold") ? selectedFont.bold() : true);
    font.setItalic(stored(settings, "FontItalic") ? selectedFont.italic() : false);
    // With no stored size, a 1024 x 768 screen offers 8 points and any other screen offers 10.
    // With a stored size, the selection's own point size is offered instead.
    const double points = stored(settings, "FontSize") ? selectedFont.pointSizeF() : screen == QSize(1024, 768) ? 8 : 10;
    // If FontSizeRules::bounded rejects the size, the dialog opens on 10 points.
    font.setPointSizeF(FontSizeRules::bounded(points).value_or(10));
    return font;
}

bool PreamblePanel::chooseSelectionFont(Dialogs &dialogs, const SettingsStore &settings, QSize screen)
{
    const std::optional<QFont> chosen = dialogs.chooseFont(window(), offeredFont(settings, screen));
    if (!chosen)
        return false;
    QTextCharFormat format;
    format.setFontFamilies({chosen->family()});
    format.setFontWeight(chosen->bold() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chosen->italic());
    // The chosen size is cut to whole points, so 10.5 becomes 10. If bounded rejects that size,
    // the selection keeps its size, while the name, weight and italic still apply.
    if (const auto points = FontSizeRules::bounded(std::floor(chosen->pointSizeF())))
        format.setFontPointSize(*points);
    // Merging changes only the properties set in format; every other property of the selection
    // stays as it was.
    text_->mergeCurrentCharFormat(format);
    return true;
}

bool PreamblePanel::chooseSelectionColour(Dialogs &dialogs)
{
    const std::optional<QColor> chosen = dialogs.chooseColour(window(), Qt::black);
    if (!chosen)
        return false;
    QTextCharFormat format;
    format.setForeground(*chosen);
    text_->mergeCurrentCharFormat(format);
    return true;
}
