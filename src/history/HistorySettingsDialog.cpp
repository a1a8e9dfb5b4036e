/*
 * Builds the "Net History" dialog, fills it from a given location and turns its fields back into a
 * location. Each edit raises edits_, clears the outcome, enables the server fields only while the
 * server option is checked, and renames the default TLS entry. "Test connection" opens the chosen
 * location on the global thread pool and posts the error back to the window's thread, where
 * showOutcome drops any answer whose edit count no longer matches. Both accept() and
 * testConnection() check missing() first. The password field is hidden until a test's error
 * mentions a password or a password is already known.
 */
#include "HistorySettingsDialog.h"

#include "platform/Dialogs.h"
#include "platform/WindowHold.h"

#include "HistoryDatabase.h"
#include "HistorySettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pixels by which the file label and the server form sit in under their radio buttons.
const int indent = 24;

} // namespace

HistorySettingsDialog::HistorySettingsDialog(const HistoryLocation &current, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("historySettingsDialog"));
    setWindowTitle(QStringLiteral("Net History"));
    // The file path is kept from `current` only when it is a SQLite location with a path;
    // otherwise the default file. The label shows it but cannot change it.
    filePath_ = current.engine == HistoryLocation::Engine::SQLite && !current.sqlitePath.isEmpty()
        ? current.sqlitePath
        : HistoryLocation::defaultFile().sqlitePath;
    // showLocation needs the widgets that buildDialog makes. The connections follow it so that its
    // setText calls raise no edits, and the single locationEdited() afterwards sets the enabled
    // state and the TLS caption once.
    buildDialog();
    showLocation(current);

    // Connecting only the file option is enough: both radio buttons share a parent, so checking
    // the server option unchecks the file option, which toggles it.
    connect(fileOption_, &QRadioButton::toggled, this, &HistorySettingsDialog::locationEdited);
    connect(hostBox_, &QLineEdit::textChanged, this, &HistorySettingsDialog::locationEdited);
    connect(portBox_, &QSpinBox::valueChanged, this, &HistorySettingsDialog::locationEdited);
    connect(databaseBox_, &QLineEdit::textChanged, this, &HistorySettingsDialog::locationEdited);
    connect(userBox_, &QLineEdit::textChanged, this, &HistorySettingsDialog::locationEdited);
    connect(sslModeBox_, &QComboBox::currentIndexChanged, this, &HistorySettingsDialog::locationEdited);
    connect(passwordBox_, &QLineEdit::textChanged, this, &HistorySettingsDialog::locationEdited);
    connect(testButton_, &QPushButton::clicked, this, &HistorySettingsDialog::testConnection);
    locationEdited();
}

std::optional<HistoryLocation> HistorySettingsDialog::choose(QWidget *parent, Dialogs &dialogs,
                                                             const HistoryLocation &current)
{
    HistorySettingsDialog dialog(current, parent);
    // A file name, a user and a password are typed as the operator types them, case and all.
    if (dialogs.freeText([&dialog] { return WindowHold::exec(dialog); }) != QDialog::Accepted)
        return std::nullopt;
    // Read before the dialog on the stack is destroyed.
    return dialog.location();
}

void HistorySettingsDialog::buildDialog()
{
    fileOption_ = new QRadioButton(QStringLiteral("This computer (a file)"), this);
    fileOption_->setObjectName(QStringLiteral("fileOption"));
    fileLabel_ = new QLabel(QDir::toNativeSeparators(filePath_), this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fileLabel_->setAccessibleName(QStringLiteral("History file"));
    fileLabel_->setAccessibleDescription(filePath_);
    serverOption_ = new QRadioButton(QStringLiteral("The club's PostgreSQL server"), this);
    serverOption_->setObjectName(QStringLiteral("serverOption"));

    // Makes a line edit and its label; the label's buddy lets the "&" shortcut move focus to the
    // box.
    const auto field = [this](QLineEdit *&box, QLabel *&label, const char *name, const QString &caption,
                              const QString &accessibleName) {
        box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(accessibleName);
        label = new QLabel(caption, this);
        label->setBuddy(box);
    };
    field(hostBox_, hostLabel_, "hostBox", QStringLiteral("&Host:"), QStringLiteral("Host"));
    portBox_ = new QSpinBox(this);
    portBox_->setObjectName(QStringLiteral("portBox"));
    portBox_->setAccessibleName(QStringLiteral("Port"));
    // The same range that HistorySettings accepts when it reads the port back.
    portBox_->setRange(1, 65535);
    // Without a group separator 5432 is not shown as "5,432".
    portBox_->setGroupSeparatorShown(false);
    portLabel_ = new QLabel(QStringLiteral("Po&rt:"), this);
    portLabel_->setBuddy(portBox_);
    field(databaseBox_, databaseLabel_, "databaseBox", QStringLiteral("&Database:"), QStringLiteral("Database"));
    field(userBox_, userLabel_, "userBox", QStringLiteral("&User:"), QStringLiteral("User"));
    sslModeBox_ = new QComboBox(this);
    sslModeBox_->setObjectName(QStringLiteral("sslModeBox"));
    sslModeBox_->setAccessibleName(QStringLiteral("TLS mode"));
    // The first entry carries empty data, meaning no mode is given; showDefaultTlsMode sets its
    // text.
    sslModeBox_->addItem(QString(), QString());
    for (const QString &mode : HistorySettings::sslModes())
        sslModeBox_->addItem(mode, mode);
    sslModeLabel_ = new QLabel(QStringLiteral("&TLS mode:"), this);
    sslModeLabel_->setBuddy(sslModeBox_);
    field(passwordBox_, passwordLabel_, "passwordBox", QStringLiteral("Pass&word:"), QStringLiteral("Password"));
    passwordBox_->setEchoMode(QLineEdit::Password);

    testButton_ = new QPushButton(QStringLiteral("Test connection"), this);
    testButton_->setObjectName(QStringLiteral("testButton"));
    // Not made the default button when it has focus, so Enter still goes to OK.
    testButton_->setAutoDefault(false);
    outcome_ = new QLabel(this);
    outcome_->setObjectName(QStringLiteral("outcomeLabel"));
    outcome_->setWordWrap(true);
    // Reachable with Tab, so a keyboard user can read a long reason again.
    outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &HistorySettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HistorySettingsDialog::reject);

    auto *server = new QFormLayout;
    server->setContentsMargins(indent, 0, 0, 0);
    server->addRow(hostLabel_, hostBox_);
    server->addRow(portLabel_, portBox_);
    server->addRow(databaseLabel_, databaseBox_);
    server->addRow(userLabel_, userBox_);
    server->addRow(sslModeLabel_, sslModeBox_);
    server->addRow(passwordLabel_, passwordBox_);
    auto *test = new QHBoxLayout;
    test->addWidget(testButton_);
    test->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fileOption_);
    auto *file = new QHBoxLayout;
    file->addSpacing(indent);
    file->addWidget(fileLabel_, 1);
    layout->addLayout(file);
    layout->addWidget(serverOption_);
    layout->addLayout(server);
    layout->addLayout(test);
    layout->addWidget(outcome_);
    layout->addStretch();
    layout->addWidget(buttons);
    hostBox_->setMinimumWidth(260);
    // Tab follows the order the parts were made in: top to bottom.

}

void HistorySettingsDialog::showLocation(const HistoryLocation &current)
{
    const bool server = current.engine == HistoryLocation::Engine::PostgreSQL;
    fileOption_->setChecked(!server);
    serverOption_->setChecked(server);
    // Set for the file option as well, so switching to the server starts from 5432 when `current`
    // holds no valid port.
    portBox_->setValue(current.port > 0 && current.port <= 65535 ? current.port : 5432);
    if (server) {
        hostBox_->setText(current.host);
        databaseBox_->setText(current.database);
        userBox_->setText(current.user);
        // A mode the list does not know gives -1 from findData, and max turns that into the
        // default entry.
        sslModeBox_->setCurrentIndex(std::max(0, sslModeBox_->findData(current.sslMode)));
        passwordBox_->setText(current.password);
    }
    // The password field waits until the server asks, unless this run has one already.
    passwordLabel_->setVisible(!passwordBox_->text().isEmpty());
    passwordBox_->setVisible(!passwordBox_->text().isEmpty());
    (server ? serverOption_ : fileOption_)->setFocus();
}

void HistorySettingsDialog::locationEdited()
{
    // Raising the count makes any test still running stale; its answer is then not shown.
    ++edits_;
    outcome_->clear();
    const bool server = serverOption_->isChecked();
    const QList<QWidget *> serverParts = {hostLabel_, hostBox_, portLabel_, portBox_, databaseLabel_, databaseBox_,
                                          userLabel_, userBox_, sslModeLabel_, sslModeBox_, passwordLabel_, passwordBox_};
    for (QWidget *part : serverParts)
        part->setEnabled(server);
    showDefaultTlsMode();
}

void HistorySettingsDialog::showDefaultTlsMode()
{
    // Only the host is set on the probe, so the default entry's caption follows the host as it is
    // typed.
    HistoryLocation probe;
    probe.host = hostBox_->text().trimmed();
    sslModeBox_->setItemText(0, QStringLiteral("Default (%1)").arg(probe.effectiveSslMode()));
}

HistoryLocation HistorySettingsDialog::location() const
{
    HistoryLocation location;
    if (fileOption_->isChecked()) {
        location.sqlitePath = filePath_;
        return location;
    }
    location.engine = HistoryLocation::Engine::PostgreSQL;
    location.host = hostBox_->text().trimmed();
    location.port = portBox_->value();
    location.database = databaseBox_->text().trimmed();
    location.user = userBox_->text().trimmed();
    // The default entry gives an empty mode.
    location.sslMode = sslModeBox_->currentData().toString();
    // Unlike the other fields, the password is not trimmed.
    location.password = passwordBox_->text();
    return location;
}

QString HistorySettingsDialog::outcome() const
{
    return outcome_->text();
}

QString HistorySettingsDialog::missing() const
{
    if (fileOption_->isChecked())
        return {};
    // The host is checked before the database, so the message names the first field that is
    // lacking.
    if (hostBox_->text().trimmed().isEmpty())
        return QStringLiteral("Give the server's host name.");
    if (databaseBox_->text().trimmed().isEmpty())
        return QStringLiteral("Give the name of the club's database.");
    return {};
}

void HistorySettingsDialog::accept()
{
    const QString lack = missing();
    if (lack.isEmpty()) {
        QDialog::accept();
        return;
    }
    outcome_->setText(lack);
    (hostBox_->text().trimmed().isEmpty() ? hostBox_ : databaseBox_)->setFocus();
}

void HistorySettingsDialog::testConnection()
{
    // One test at a time: testing_ is cleared only in showOutcome, even when that answer turns out
    // stale.
    if (testing_)
        return;
    if (const QString lack = missing(); !lack.isEmpty()) {
        outcome_->setText(lack);
        return;
    }
    // Copied into the task, so edits made while it runs do not change what is tested.
    const HistoryLocation chosen = location();
    outcome_->setText(QStringLiteral("Testing the connection to %1…").arg(chosen.displayName()));
    testing_ = true;
    QPointer<HistorySettingsDialog> self(this);
    // Connecting may take the server's whole timeout: the window goes on meanwhile.
    QThreadPool::globalInstance()->start([chosen, self, test = edits_] {
        QString error;
        {
            // Scoped so the database is destroyed on the pool thread before the answer is posted.
            HistoryDatabase database(chosen);
            if (!database.open())
                error = database.errorText();
        }
        // Queued to the application object on the window's thread; `self` is checked there because
        // the dialog may have closed while the connection was tried.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, test, error] {
                if (self)
                    self->showOutcome(test, error);
            },
            Qt::QueuedConnection);
    });
}

void HistorySettingsDialog::showOutcome(quint64 test, const QString &error)
{
    testing_ = false;
    // A test started at count 3, followed by one edit, answers while edits_ is 4: the answer is
    // dropped and the outcome stays cleared.
    if (test != edits_)
        return;
    const bool connected = error.isEmpty();
    outcome_->setText(connected ? QStringLiteral("Connected.") : error);
    // libpq says "password" both when none was given and when it was wrong.
    if (!connected && serverOption_->isChecked() && error.contains(QLatin1String("password"), Qt::CaseInsensitive))
        showPasswordField();
    // Emitted only for an answer that matches the fields still shown.
    emit tested(connected, outcome());
}

void HistorySettingsDialog::showPasswordField()
{
    passwordLabel_->show();
    passwordBox_->show();
    passwordBox_->setFocus();
    // Selected so that typing replaces a password already in the field.
    passwordBox_->selectAll();
}
