/*
 * Qt Test class for the main window's twip layout, pixel rounding and resize scaling. Every slot
 * except placesEachControlOnceAfterItsFrame takes rows from a matching _data slot.
 */
#pragma once

#include <QObject>

class MainWindowGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void placesControls_data();
    void placesControls();
    void placesEachControlOnceAfterItsFrame();
    void drawsOutlineAndGridLines_data();
    void drawsOutlineAndGridLines();
    void unusableClientAreaPlacesNothing_data();
    void unusableClientAreaPlacesNothing();
    void convertsToPixels_data();
    void convertsToPixels();
    void scalesFromStartGeometry_data();
    void scalesFromStartGeometry();
};
