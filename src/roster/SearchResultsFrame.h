#pragma once

#include <QGroupBox>
#include <QTimer>

class QLabel;
class QListWidget;
class QPushButton;

// "SEARCH RESULTS": the UNKNOWN calls and the SUGGEST list of look-alike members, the
// CLEAR button, and the blinking that draws the operator's eye to a new unknown call.
class SearchResultsFrame : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int FlashIntervalMs = 125;
    static constexpr int FlashTicks = 10;

    explicit SearchResultsFrame(QWidget *parent = nullptr);

    // Blinks the frame ten ticks of 125 ms, ending shown; a flash started while one runs
    // only continues the running one.
    void FlashSearchResults();
    void Timer2_Timer();
    bool isFlashing() const { return Timer2.isActive(); }
    // Hides or shows the frame for one blink, without moving anything around it.
    void setFlashHidden(bool hidden);
    bool isFlashHidden() const { return isHidden(); }

    QLabel *lblUnknown;
    QLabel *lblSuggest;
    QListWidget *lstNF;
    QListWidget *lstSG;
    QPushButton *cmdHide;
    QTimer Timer2;

private:
    bool flashToggle_ = false;
    int flashTicks_ = 0;
};
