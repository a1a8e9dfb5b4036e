/*
 * Builds the about dialog in code: a picture, a bold title, a version line, a read-only credits
 * box and a Close button laid out on a grid. The constructor ends by running Form_Load itself, so
 * the dialog is already centred on the given screen size before a caller shows it.
 */
#include "frmAbout.h"

#include "ScreenCentre.h"
#include "SplashArt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// screen_ keeps the size the caller measured so that Form_Load can centre on it later.
frmAbout::frmAbout(QSize screen, QWidget *parent)
    : QDialog(parent), screen_(screen)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("ZTQ NET - ABOUT"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(SplashArt::mast(64));
    lblTitle = new QLabel(QStringLiteral("SOFTWARE"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    Label1 = new QLabel(QStringLiteral("Kestrelo Net  VERSION 1  BUILD 1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Credits"));
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral(
        "Net control software for the Tuesday Night Net of the Brellin Amateur Radio Association.\n\n"
        "Checks stations in against the club's member list, keeps the month's report figures, "
        "reminds net control of the identification times and shows the net's preamble.\n\n"
        "Written by the club's members for the club's net control stations."));
    CmdExit = new QPushButton(QStringLiteral("&Close"), this);
    CmdExit->setObjectName(QStringLiteral("CmdExit"));
    // Because Close is the default button, Enter pressed in the dialog activates it.
    CmdExit->setDefault(true);

    auto *grid = new QGridLayout(this);
    // The picture spans the title and version rows in column 0. The credits run across both
    // columns below it, and Close sits alone at the right of the last row.
    grid->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(Label1, 1, 1);
    grid->addWidget(Text1, 2, 0, 1, 2);
    grid->addWidget(CmdExit, 3, 1, Qt::AlignRight);
    resize(420, 300);

    connect(CmdExit, &QPushButton::clicked, this, &frmAbout::CmdExit_Click);
    // Form_Load is called after resize, so the centring works from the dialog's final size.
    Form_Load();
}

void frmAbout::Form_Load()
{
    centreOnScreen(*this, screen_);
}

void frmAbout::CmdExit_Click()
{
    // close() hides the dialog. frmMain sets WA_DeleteOnClose on the one it opens, so for that
    // dialog closing also deletes it.
    close();
}
