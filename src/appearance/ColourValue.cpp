/*
 * Converts between QColor and the store's packed colour number, and between that number and its
 * decimal text. toColor sends a negative number to the application palette by its low byte and
 * splits any other number into red, green and blue bytes. fromText is the only entry that can
 * refuse input.
 */
#include "ColourValue.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// The desktop palette's stand-in for each system colour index.
QColor systemColour(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5:  return palette.color(QPalette::Base);             // window
    case 7:  return palette.color(QPalette::WindowText);       // menu text
    case 8:  return palette.color(QPalette::Text);             // window text
    case 12: return palette.color(QPalette::Mid);              // application workspace
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);           // button face
    case 16: return palette.color(QPalette::Dark);             // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);            // button highlight
    case 21: return palette.color(QPalette::Shadow);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

namespace ColourValue {

qint32 fromColor(const QColor &colour)
{
    // Alpha is dropped. Pure blue (0, 0, 255), for example, packs to 255 << 16 = 16711680.
    return qint32(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

QColor toColor(qint32 value)
{
    // Every negative number takes the system path, and an index with no case falls to the window
    // colour.
    if (value < 0)
        return systemColour(value & 0xFF);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString toText(const QColor &colour)
{
    return QString::number(fromColor(colour));
}

std::optional<QColor> fromText(const QString &text)
{
    bool ok = false;
    // A number beyond 32 bits fails toInt and gives nothing, like any other text that is not a
    // whole number.
    const qint32 value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return toColor(value);
}

} // namespace ColourValue
