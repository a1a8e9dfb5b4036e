#pragma once

#include <QGroupBox>
#include <QTimer>

class QLabel;
class QListWidget;
class QPushButton;

// "SEARCH RESULTS": the UNKNOWN calls and the SUGGEST list of look-alike members, the
// CLEAR button, and the blinking that draws the operator's eye to a new unknown call.
// CLEAR only asks: the window decides what clearing means.
class SearchResultsPanel : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int FlashIntervalMs = 125;
    static constexpr int FlashTicks = 10;

    explicit SearchResultsPanel(QWidget *parent = nullptr);

    QListWidget *unknownCalls() const { return unknownCalls_; }
    QListWidget *suggestions() const { return suggestions_; }

    void addUnknown(const QString &call, const QStringList &suggestedCalls);
    // The calls the UNKNOWN list shows, top to bottom.
    QStringList shownUnknowns() const;
    void clearLists();
    // The search lists' point size.
    void setListPointSize(int points);

    // Blinks the frame ten ticks of 125 ms, ending shown; a flash started while one runs
    // only continues the running one.
    void flash();
    // One blink of the running flash (the flash timer's tick).
    void flashStep();
    void stopFlashing() { flashTimer_.stop(); }
    bool isFlashing() const { return flashTimer_.isActive(); }
    int flashInterval() const { return flashTimer_.interval(); }
    bool isFlashHidden() const { return isHidden(); }

signals:
    void clearRequested();

private:
    QLabel *unknownCaption_;
    QLabel *suggestCaption_;
    QListWidget *unknownCalls_;
    QListWidget *suggestions_;
    QPushButton *clearButton_;
    QTimer flashTimer_;
    bool flashToggle_ = false;
    int flashTicks_ = 0;
};
