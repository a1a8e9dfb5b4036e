#pragma once

#include "FontSizeRules.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>

#include <optional>

class Appearance;
class Dialogs;
class LayoutSurface;
class QAction;
class QWidget;
class SettingsStore;

// The Format menu's commands on the main window's own styles: font, text colour and
// background of the lists and entry boxes (CONTROLS); font, text colour, background and
// grid-line colour of the captions, frames and window (FORM); font and colours of the net
// information values (FormData). Each opens a chooser on the present style, applies the
// choice at once and, for the two font commands that store at once, writes the keys in
// one write. Cancel changes nothing. Everything else is stored when the window ends.
class FormatCommands : public QObject
{
    Q_OBJECT

public:
    class Entries
    {
    public:
        QAction *controlsFont = nullptr;
        QAction *controlsFontColour = nullptr;
        QAction *controlsBackground = nullptr;
        QAction *formFont = nullptr;
        QAction *formFontColour = nullptr;
        QAction *formBackground = nullptr;
        QAction *formLineColour = nullptr;
        QAction *netInfoFont = nullptr;
        QAction *netInfoFontColour = nullptr;
        QAction *memberColour = nullptr;
    };

    // `window` carries the background; `surface` holds the controls and draws the lines.
    FormatCommands(Entries entries, QWidget &window, LayoutSurface &surface, Appearance &appearance, Dialogs &dialogs,
                   SettingsStore &settings, QObject *parent = nullptr);

    void controlsFont();
    void controlsFontColour();
    void controlsBackground();
    void formFont();
    void formFontColour();
    void formBackground();
    void formLineColour();
    void netInfoFont();
    void netInfoFontColour();
    void memberColour();

signals:
    // A choice was applied: the check-in box takes the focus and its wide caret again.
    void applied();
    // A font command gave these controls the operator's size: resizes go on from it.
    void sizesChosen(const QStringList &controls);

private:
    QWidget *control(const QString &name) const;
    QList<QWidget *> controls(const QStringList &names) const;
    std::optional<QFont> askFont(const QString &from);
    std::optional<QColor> askColour(const QColor &from);
    void applySizes(FontSizeRules::Occasion occasion, double chosenPoints);
    void recolourText(const QString &from, const QStringList &to);

    QWidget &window_;
    LayoutSurface &surface_;
    Appearance &appearance_;
    Dialogs &dialogs_;
    SettingsStore &settings_;
};
