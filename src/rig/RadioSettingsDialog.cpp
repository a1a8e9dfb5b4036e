/*
 * Builds the Radio dialog, fills it from the given settings and wires its fields. Ticking the
 * rigctld box enables host, port and Read now, and any edit of host or port counts one more edit
 * and clears what is told. readNow hands one read to RadioService::readOnce, and showAnswer shows
 * it only when no edit came between. accept checks the frequency and host before closing, and
 * settings() gathers the fields for choose afterwards.
 */
#include "RadioSettingsDialog.h"

#include "BandPlan.h"
#include "FrequencyText.h"
#include "RadioMode.h"
#include "RadioService.h"
#include "platform/WindowHold.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const int indent = 24;
const QString noHost = QStringLiteral("Give the host where rigctld runs (localhost when it runs on this computer).");

QString describe(const RadioReading &reading)
{
    // A frequency of 0 or less counts as not told; the band and the mode are added only when
    // known.
    if (reading.frequencyHz <= 0)
        return QStringLiteral("The radio answered but did not tell its frequency.");
    QString text = QStringLiteral("The radio is on ") + FrequencyText::format(reading.frequencyHz);
    if (const QString band = BandPlan::bandOf(reading.frequencyHz); !band.isEmpty())
        text += QStringLiteral(" (%1)").arg(band);
    if (!reading.mode.isEmpty())
        text += QStringLiteral(", ") + reading.mode;
    return text + QLatin1Char('.');
}

} // namespace

RadioSettingsDialog::RadioSettingsDialog(const RigSettings &current, RadioService &radio, QWidget *parent)
    : QDialog(parent), radio_(radio)
{
    setObjectName(QStringLiteral("radioSettingsDialog"));
    setWindowTitle(QStringLiteral("Radio"));
    // The widgets must exist before they are filled and connected.
    buildDialog();
    // Filled before the connections are made, so the first host and port do not count as edits.
    showSettings(current);

    connect(fromRadioBox_, &QCheckBox::toggled, this, &RadioSettingsDialog::fromRadioToggled);
    connect(hostBox_, &QLineEdit::textChanged, this, &RadioSettingsDialog::addressEdited);
    connect(portBox_, &QSpinBox::valueChanged, this, &RadioSettingsDialog::addressEdited);
    // Typing a frequency clears a refusal of it, or a reading shown before.
    connect(frequencyBox_, &QLineEdit::textChanged, outcome_, &QLabel::clear);
    connect(readButton_, &QPushButton::clicked, this, &RadioSettingsDialog::readNow);
    // toggled fires only on a change, so the enabled state for the first value is set here by
    // hand.
    fromRadioToggled();
}

std::optional<RigSettings> RadioSettingsDialog::choose(QWidget *parent, const RigSettings &current, RadioService &radio)
{
    RadioSettingsDialog dialog(current, radio, parent);
    // Only OK, which passes accept's checks, yields settings; any other end gives nothing.
    if (WindowHold::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.settings();
}

void RadioSettingsDialog::buildDialog()
{
    frequencyBox_ = new QLineEdit(this);
    frequencyBox_->setObjectName(QStringLiteral("frequencyBox"));
    frequencyBox_->setAccessibleName(QStringLiteral("Frequency"));
    frequencyBox_->setPlaceholderText(QStringLiteral("3.940 MHz"));
    frequencyBox_->setToolTip(QStringLiteral("In MHz (3.940), kHz (3940 kHz) or Hz (3940000); empty when not known"));
    auto *frequencyLabel = new QLabel(QStringLiteral("&Frequency:"), this);
    frequencyLabel->setBuddy(frequencyBox_);
    modeBox_ = new QComboBox(this);
    modeBox_->setObjectName(QStringLiteral("modeBox"));
    modeBox_->setAccessibleName(QStringLiteral("Mode"));
    modeBox_->setEditable(true);
    // A typed mode is taken as it is but is not added to the list; the empty first item lets the
    // mode be unknown.
    modeBox_->setInsertPolicy(QComboBox::NoInsert);
    modeBox_->addItem(QString());
    modeBox_->addItems(RadioMode::choices());
    // Up to 20 ASCII letters, digits and hyphens, so a mode such as "DATA-U" fits.
    modeBox_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9-]{0,20}")), modeBox_));
    auto *modeLabel = new QLabel(QStringLiteral("&Mode:"), this);
    modeLabel->setBuddy(modeBox_);

    fromRadioBox_ = new QCheckBox(QStringLiteral("Read the frequency and mode from the radio (rigctld)"), this);
    fromRadioBox_->setObjectName(QStringLiteral("fromRadioBox"));
    hostBox_ = new QLineEdit(this);
    hostBox_->setObjectName(QStringLiteral("hostBox"));
    hostBox_->setAccessibleName(QStringLiteral("Host"));
    hostLabel_ = new QLabel(QStringLiteral("&Host:"), this);
    hostLabel_->setBuddy(hostBox_);
    portBox_ = new QSpinBox(this);
    portBox_->setObjectName(QStringLiteral("portBox"));
    portBox_->setAccessibleName(QStringLiteral("Port"));
    portBox_->setRange(1, 65535);
    // 4532 shows as 4532, with no group separator.
    portBox_->setGroupSeparatorShown(false);
    portLabel_ = new QLabel(QStringLiteral("Po&rt:"), this);
    portLabel_->setBuddy(portBox_);
    readButton_ = new QPushButton(QStringLiteral("Read now"), this);
    readButton_->setObjectName(QStringLiteral("readButton"));
    // Read now does not turn into the default button when it takes focus.
    readButton_->setAutoDefault(false);

    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("outcomeLabel"));
    outcome_->setWordWrap(true);
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &RadioSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RadioSettingsDialog::reject);

    auto *bySetting = new QFormLayout;
    bySetting->addRow(frequencyLabel, frequencyBox_);
    bySetting->addRow(modeLabel, modeBox_);
    auto *rigctld = new QFormLayout;
    // The host and port rows line up under the check box's text, like the Read now button.
    rigctld->setContentsMargins(indent, 0, 0, 0);
    rigctld->addRow(hostLabel_, hostBox_);
    rigctld->addRow(portLabel_, portBox_);
    auto *read = new QHBoxLayout;
    read->addSpacing(indent);
    read->addWidget(readButton_);
    read->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bySetting);
    layout->addWidget(fromRadioBox_);
    layout->addLayout(rigctld);
    layout->addLayout(read);
    layout->addWidget(outcome_);
    layout->addStretch();
    layout->addWidget(buttons);
    hostBox_->setMinimumWidth(220);
}

void RadioSettingsDialog::showSettings(const RigSettings &current)
{
    frequencyBox_->setText(FrequencyText::format(current.frequencyHz));
    modeBox_->setCurrentText(current.mode);
    fromRadioBox_->setChecked(current.fromRadio);
    hostBox_->setText(current.host);
    portBox_->setValue(current.port);
    frequencyBox_->setFocus();
}

void RadioSettingsDialog::fromRadioToggled()
{
    const bool fromRadio = fromRadioBox_->isChecked();
    // Frequency and mode stay editable either way; they are used whenever the radio is not read.
    for (QWidget *part : {static_cast<QWidget *>(hostLabel_), static_cast<QWidget *>(hostBox_),
                          static_cast<QWidget *>(portLabel_), static_cast<QWidget *>(portBox_),
                          static_cast<QWidget *>(readButton_)})
        part->setEnabled(fromRadio);
    outcome_->clear();
}

void RadioSettingsDialog::addressEdited()
{
    // A read asked at edit count 2 whose answer comes after one more keystroke (count 3) is not
    // shown.
    ++edits_;
    outcome_->clear();
}

RigSettings RadioSettingsDialog::settings() const
{
    RigSettings chosen;
    // A frequency that cannot be read gives 0.
    chosen.frequencyHz = FrequencyText::parse(frequencyBox_->text()).value_or(0);
    chosen.mode = RadioMode::normalized(modeBox_->currentText());
    chosen.fromRadio = fromRadioBox_->isChecked();
    // Trimmed the same way as the checks in accept and readNow, so what passes is what is kept.
    chosen.host = hostBox_->text().trimmed();
    chosen.port = portBox_->value();
    return chosen;
}

QString RadioSettingsDialog::outcome() const
{
    return outcome_->text();
}

void RadioSettingsDialog::accept()
{
    QString why;
    // The frequency is checked first; an empty host counts only when the radio is to be read.
    if (!FrequencyText::parse(frequencyBox_->text(), &why)) {
        refuse(frequencyBox_, why);
        return;
    }
    // With reading from the radio off, an empty host is allowed.
    if (fromRadioBox_->isChecked() && hostBox_->text().trimmed().isEmpty()) {
        refuse(hostBox_, noHost);
        return;
    }
    QDialog::accept();
}

void RadioSettingsDialog::refuse(QLineEdit *box, const QString &why)
{
    // The field is focused and selected, so typing replaces what was refused.
    outcome_->setText(why);
    box->setFocus();
    box->selectAll();
}

void RadioSettingsDialog::readNow()
{
    // A second click while a read runs is ignored; it does not queue another.
    if (reading_)
        return;
    const QString host = hostBox_->text().trimmed();
    if (host.isEmpty()) {
        refuse(hostBox_, noHost);
        return;
    }
    outcome_->setText(QStringLiteral("Reading the radio through rigctld at %1:%2…").arg(host).arg(portBox_->value()));
    reading_ = true;
    QPointer<RadioSettingsDialog> self(this);
    // The edit count at the time of asking goes with the read, and the answer is dropped once the
    // dialog is gone.
    radio_.readOnce(host, portBox_->value(), [self, read = edits_](const std::optional<RadioReading> &reading, const QString &error) {
        if (self)
            self->showAnswer(read, reading, error);
    });
}

void RadioSettingsDialog::showAnswer(quint64 read, const std::optional<RadioReading> &reading, const QString &error)
{
    // Cleared even for an answer that is not shown, so Read now works again.
    reading_ = false;
    if (read != edits_)
        return;
    outcome_->setText(reading ? describe(*reading) : error);
    // Sent only for an answer that is shown, so text always matches the dialog.
    emit readDone(reading.has_value(), outcome());
}
