#include "StationsFrame.h"

#include <QListWidget>
#include <QVBoxLayout>

StationsFrame::StationsFrame(QWidget *parent)
    : QGroupBox(QStringLiteral("STATIONS IN THE NET"), parent)
{
    setObjectName(QStringLiteral("FraStations"));
    lst1 = new QListWidget(this);
    lst1->setObjectName(QStringLiteral("lst1"));
    lst1->setAccessibleName(QStringLiteral("Stations in the net"));
    // Reachable with Tab, so a screen reader user can pick a station.
    lst1->setFocusPolicy(Qt::StrongFocus);
    // Every line has the same height; without this each new line lays out the whole list.
    lst1->setUniformItemSizes(true);
    QFont font = lst1->font();
    font.setPointSize(12);
    lst1->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lst1);
}
