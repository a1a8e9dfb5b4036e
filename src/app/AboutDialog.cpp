/*
 * Builds the about dialog: a mast picture and a bold title beside the version line, read-only
 * credits text below them, and a default Close button at the bottom right. The grid places the
 * picture across two rows, so the title and version stack beside it while the credits span both
 * columns. Once laid out and sized, the dialog is centred using the screen size it was given.
 */
#include "AboutDialog.h"

#include "ProgramVersion.h"
#include "ScreenCentre.h"
#include "SplashArt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

AboutDialog::AboutDialog(QSize screen, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("ZTQ NET - ABOUT"));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setPixmap(SplashArt::mast(64));
    titleLabel_ = new QLabel(QStringLiteral("SOFTWARE"), this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    QFont titleFont = titleLabel_->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    titleLabel_->setFont(titleFont);
    versionLabel_ = new QLabel(QStringLiteral("Kestrelo Net  VERSION %1").arg(QLatin1String(ProgramVersion)), this);
    versionLabel_->setObjectName(QStringLiteral("versionLabel"));
    creditsText_ = new QPlainTextEdit(this);
    creditsText_->setObjectName(QStringLiteral("creditsText"));
    creditsText_->setAccessibleName(QStringLiteral("Credits"));
    // Read-only keeps the credits selectable and copyable while refusing edits.
    creditsText_->setReadOnly(true);
    creditsText_->setPlainText(QStringLiteral(
        "Net control software for the Tuesday Night Net of the Brellin Amateur Radio Association.\n\n"
        "Checks stations in against the club's member list, keeps the month's report figures, "
        "reminds net control of the identification times and shows the net's preamble.\n\n"
        "Written by the club's members for the club's net control stations."));
    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    // As the dialog's default button, Close is pressed by Enter from anywhere in the dialog.
    closeButton_->setDefault(true);

    auto *grid = new QGridLayout(this);
    // The two-row span lets the title and version share the picture's height beside it.
    grid->addWidget(picture_, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(titleLabel_, 0, 1);
    grid->addWidget(versionLabel_, 1, 1);
    grid->addWidget(creditsText_, 2, 0, 1, 2);
    grid->addWidget(closeButton_, 3, 1, Qt::AlignRight);
    resize(420, 300);

    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    centreOnScreen(*this, screen);
}
