/*
 * Declares the Qt Test slots for the RTF reader checks; each slot ending in _data fills the rows
 * that its partner of the same name then runs once per row.
 */
#pragma once

#include <QObject>

class RtfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void completeness_data();
    void completeness();
    void characterStyle_data();
    void characterStyle();
    void fontSizeAndColour_data();
    void fontSizeAndColour();
    void alignment_data();
    void alignment();
    void emptyParagraphKeepsItsSize();
    void readingReplacesTheDocument();
    void hostileInput_data();
    void hostileInput();
    void randomBytes_data();
    void randomBytes();
    void styleRunsCostLinearTime();
};
