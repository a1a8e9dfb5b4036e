#include "AppearanceTest.h"

#include "AppTestSupport.h"
#include "TestHome.h"
#include "app/NetInfoFrame.h"
#include "app/frmMain.h"
#include "roster/SearchResultsFrame.h"
#include "roster/WideCaretLineEdit.h"
#include "ui/Appearance.h"
#include "ui/ColourValue.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

std::unique_ptr<frmMain> loadedWindow(TestHome &home)
{
    auto w = std::make_unique<frmMain>(home.services());
    w->Form_Load();
    return w;
}

void setFont(QWidget *w, const QString &family, double size, bool bold, bool italic)
{
    QFont font = w->font();
    font.setFamily(family);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    w->setFont(font);
}

void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

void AppearanceTest::colourValues_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("stored");
    QTest::newRow("white") << QColor(255, 255, 255) << "16777215";
    QTest::newRow("black") << QColor(0, 0, 0) << "0";
    QTest::newRow("red in the low byte") << QColor(255, 0, 0) << "255";
    QTest::newRow("pure green") << QColor(0, 255, 0) << "65280";
    QTest::newRow("blue in the high byte") << QColor(0, 0, 255) << "16711680";
    QTest::newRow("mixed") << QColor(10, 20, 30) << "1971210";
}

void AppearanceTest::colourValues()
{
    QFETCH(QColor, colour);
    QFETCH(QString, stored);
    QCOMPARE(ColourValue::toText(colour), stored);
    QCOMPARE(ColourValue::fromText(stored), std::optional<QColor>(colour));
}

void AppearanceTest::systemColourNamesThePalette()
{
    // 0x8000000F: the system's button face.
    QCOMPARE(ColourValue::fromText(QStringLiteral("-2147483633")),
             std::optional<QColor>(QGuiApplication::palette().color(QPalette::Button)));
    QCOMPARE(ColourValue::fromText(QStringLiteral("blue")), std::nullopt);
}

void AppearanceTest::stylesComeBackAtNextStart()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    {
        auto w = loadedWindow(home);
        setFont(w->lst1, QStringLiteral("DejaVu Serif"), 13.5, true, true);
        setColour(w->lst1, QPalette::Text, QColor(255, 0, 0));
        setColour(w->lst1, QPalette::Base, QColor(0, 0, 128));
        setFont(w->netInfo->Label1, QStringLiteral("DejaVu Sans Mono"), 16.5, false, true);
        setColour(w->netInfo->Label1, QPalette::WindowText, QColor(255, 255, 0));
        setColour(w.get(), QPalette::Window, QColor(40, 40, 40));
        setFont(w->netInfo->lblNetMgr, QStringLiteral("DejaVu Serif"), 20.5, true, false);
        setColour(w->netInfo->lblNetMgr, QPalette::WindowText, QColor(0, 255, 255));
        w->appearance().LineColor = 255;
        w->close();
    }
    const SettingsStore &store = home.settings;
    QCOMPARE(AppTest::entry(store, QStringLiteral("Screen/Size")), QStringLiteral("Screen/Size=13.5"));
    QCOMPARE(AppTest::entry(store, QStringLiteral("Screen/Italic")), QStringLiteral("Screen/Italic=True"));
    // Written as FGCOLOR, read back as FGColor.
    QCOMPARE(store.ReadSetting(QStringLiteral("Form"), QStringLiteral("FGColor")), QStringLiteral("65535"));
    QCOMPARE(store.ReadSetting(QStringLiteral("Form"), QStringLiteral("BGColor")), QStringLiteral("2631720"));
    QCOMPARE(store.ReadSetting(QStringLiteral("FormData"), QStringLiteral("Size")), QStringLiteral("20.5"));
    QCOMPARE(store.ReadSetting(QStringLiteral("First"), QStringLiteral("Firstime")), QStringLiteral("FALSE"));

    auto w = loadedWindow(home);
    const QFont statusBefore = frmMain(home.services()).lblStatus->font();
    QCOMPARE(w->lst1->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w->lst1->font().pointSize(), 13);   // whole points
    QVERIFY(w->lst1->font().bold() && w->lst1->font().italic());
    QCOMPARE(w->lstNF->font().pointSize(), 13);
    QCOMPARE(w->lstNF->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(w->lst1->palette().color(QPalette::Base), QColor(0, 0, 128));
    QCOMPARE(w->lst1->viewport()->palette().color(QPalette::Base), QColor(0, 0, 128));
    QCOMPARE(w->TxtChkin->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(!w->TxtChkin->font().italic());   // the check-in box takes bold but not italic or size
    QVERIFY(w->TxtChkin->font().pointSize() != 13);
    QCOMPARE(w->appearance().controlsFontSize, 13);

    QCOMPARE(w->netInfo->Label2->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(w->netInfo->Label2->font().pointSizeF(), 16.5);
    QCOMPARE(w->netInfo->Label2->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(w->palette().color(QPalette::Window), QColor(40, 40, 40));
    QCOMPARE(w->FraSearch->palette().color(QPalette::Window), QColor(40, 40, 40));
    QCOMPARE(w->appearance().LineColor, 255);

    QCOMPARE(w->netInfo->lblNetMgr->font().pointSize(), 14);
    QCOMPARE(w->netInfo->lblNetCtl->font().pointSize(), 14);
    QCOMPARE(w->netInfo->lblNetCtl->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(w->lblChkins->palette().color(QPalette::WindowText), QColor(0, 255, 255));

    // A restyled frame keeps its own controls as they were.
    QCOMPARE(w->lblStatus->font(), statusBefore);
    QVERIFY(w->FraSearch->cmdHide->font().family() != QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(w->lblMembers->palette().color(QPalette::WindowText) != QColor(255, 255, 0));
}

void AppearanceTest::firstRunKeepsBuiltInStyles()
{
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, {"Screen/Font=DejaVu Serif", "Screen/Size=30", "Form/BGCOLOR=255"});
    const QFont builtIn = frmMain(home.services()).lst1->font();
    auto w = loadedWindow(home);
    QCOMPARE(w->lst1->font(), builtIn);
    QVERIFY(w->palette().color(QPalette::Window) != QColor(255, 0, 0));
}

void AppearanceTest::listSize_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("points");
    QTest::newRow("0") << "0" << 10;
    QTest::newRow("0.5") << "0.5" << 10;
    QTest::newRow("12.75") << "12.75" << 12;
    QTest::newRow("9") << "9" << 9;
}

void AppearanceTest::listSize()
{
    QFETCH(QString, stored);
    QFETCH(int, points);
    TestHome home;
    home.writeMembers({{"**EOF*"}});
    AppTest::write(home.settings, {"First/Firstime=FALSE", "Screen/Size=" + stored});
    auto w = loadedWindow(home);
    QCOMPARE(w->lst1->font().pointSize(), points);
    QCOMPARE(w->lstSG->font().pointSize(), points);
    QCOMPARE(w->appearance().controlsFontSize, points);
}
