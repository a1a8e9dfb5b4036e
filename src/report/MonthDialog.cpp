/*
 * Builds the month picker: twelve buttons, three to a row, each bound to its month number so that
 * a press records that month and accepts the dialog. chosenMonth() stays 0 when the dialog closes
 * any other way.
 */
#include "MonthDialog.h"

#include "CentreOnScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Object name and caption for one button, in month order from January.
class MonthButton
{
public:
    const char *objectName;
    const char *caption;
};

// Captions as the operator knows them; May has no access key.
constexpr MonthButton MonthButtons[] = {
    {"cmdJan", "&JANUARY"}, {"cmdFeb", "&FEBRUARY"}, {"cmdMar", "&MARCH"}, {"cmdApr", "&APRIL"},
    {"cmdMay", "MAY"}, {"cmdJun", "&JUNE"}, {"cmdJul", "&JULY"}, {"cmdAug", "&AUGUST"},
    {"cmdSep", "&SEPTEMBER"}, {"cmdOct", "&OCTOBER"}, {"cmdNov", "&NOVEMBER"}, {"cmdDec", "&DECEMBER"},
};

} // namespace

MonthDialog::MonthDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMonth"));
    setWindowTitle(QStringLiteral("REPORT MONTH"));
    auto *prompt = new QLabel(QStringLiteral("Select Correct Month for Report "), this);
    prompt->setObjectName(QStringLiteral("lblMonth"));

    auto *grid = new QGridLayout;
    for (int month = 1; month <= 12; ++month) {
        const MonthButton &entry = MonthButtons[month - 1];
        auto *button = new QPushButton(QString::fromLatin1(entry.caption), this);
        button->setObjectName(QLatin1String(entry.objectName));
        // With auto-default off, Enter does not choose the month whose button happens to have
        // focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, month] { choose(month); });
        // Month 5 goes to row (5-1)/3 = 1, column (5-1)%3 = 1.
        grid->addWidget(button, (month - 1) / 3, (month - 1) % 3);
        monthButtons_.append(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(grid);
    adjustSize();
    centreOnScreen(*this);
}

QPushButton *MonthDialog::monthButton(int month) const
{
    // value() gives nullptr for a month outside 1 to 12.
    return monthButtons_.value(month - 1);
}

void MonthDialog::choose(int month)
{
    chosenMonth_ = month;
    accept();
}
