#pragma once

#include <QGroupBox>

class QListWidget;

// "STATIONS IN THE NET": one line per checked-in member, in check-in order.
class StationsFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit StationsFrame(QWidget *parent = nullptr);

    QListWidget *lst1;
};
