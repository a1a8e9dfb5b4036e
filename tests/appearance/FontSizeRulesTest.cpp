/*
 * Checks FontSizeRules, which turns an occasion and a size into a list of point sizes, one for
 * each control. The occasion is a font command, start-up or maximising, and the size is either a
 * number or stored text. Each check slot takes rows from its _data slot. The rows are mostly
 * "control=size" strings, which compareSizes matches against the list that sizesFor returns. The
 * rows fix three things: how stored text becomes a whole-point lists size, how each group of
 * controls is cut or held for each occasion, and that unusable stored text changes nothing.
 */
#include "FontSizeRulesTest.h"

#include "appearance/FontSizeRules.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using FontSizeRules::Occasion;

// Registers Occasion as a meta-type so that QTest::addColumn and QFETCH can carry it in data rows.
Q_DECLARE_METATYPE(FontSizeRules::Occasion)

namespace {

// All nine occasions. unusableStoredSizesChangeNothing walks each one and expects only StartScreen
// and MaximisedScreen to size anything.
const QList<Occasion> AllOccasions = {
    Occasion::ControlsFontCommand, Occasion::FormFontCommand, Occasion::FormDataFontCommand,
    Occasion::StartScreen,         Occasion::StartForm,       Occasion::StartFormData,
    Occasion::MaximisedScreen,     Occasion::MaximisedForm,   Occasion::MaximisedFormData,
};

// Checks "control=size" entries against the sizes of one occasion; "control=-" means the
// control gets no size.
void compareSizes(const QList<FontSizeRules::ControlFontSize> &sizes, const QStringList &expected)
{
    for (const QString &entry : expected) {
        // section splits at the first '=': "LblNew=10.5" gives control "LblNew" and size "10.5".
        const QString control = entry.section(QLatin1Char('='), 0, 0);
        const QString size = entry.section(QLatin1Char('='), 1);
        // Only the first entry for a control is looked at, so a duplicate in sizes would go
        // unchecked. Controls the expected list leaves out are not checked at all.
        const auto found = std::find_if(sizes.begin(), sizes.end(), [&](const auto &s) { return s.control == control; });
        if (size == QLatin1String("-")) {
            QVERIFY2(found == sizes.end(), qPrintable(control + " was given a size"));
            continue;
        }
        QVERIFY2(found != sizes.end(), qPrintable(control + " was given no size"));
        // Exact double comparison. The expected sizes such as 10.5 or 12.75 are held exactly by a
        // double.
        QCOMPARE(found->points, size.toDouble());
    }
}

// Gives one entry per control at the same size: allAt({"Label1", "Label2"}, "24") gives
// "Label1=24" and "Label2=24".
QStringList allAt(const QStringList &controls, const QString &size)
{
    QStringList entries;
    for (const QString &control : controls)
        entries.append(control + QLatin1Char('=') + size);
    return entries;
}

const QStringList Labels = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
// The seven controls sized from the stored lists size at start-up and on maximising. TxtChkin is
// not among them.
const QStringList ListsAndEditorBoxes = {"lst1", "lstNF", "lstSG", "TxtNew", "txtCall", "txtName", "TxtCS"};

} // namespace

// Stored text becomes a whole lists size by dropping the fraction, not rounding it ("12.75" gives
// 12, "1.9" gives 1). Leading space and trailing text are accepted ("14pt" gives 14), and 288 is
// the largest kept. Anything below 1 or above 288, and any empty, wordy, infinite or NaN text,
// falls back to 10.
void FontSizeRulesTest::listsSizeFromStore_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("points");
    QTest::newRow("nothing") << "0" << 10;
    QTest::newRow("half a point") << "0.5" << 10;
    QTest::newRow("fraction cut to whole points") << "12.75" << 12;
    QTest::newRow("as saved from a 10.5-point list") << "10.5" << 10;
    QTest::newRow("one point and a bit") << "1.9" << 1;
    QTest::newRow("trailing text") << "14pt" << 14;
    QTest::newRow("leading space") << " 16" << 16;
    QTest::newRow("largest") << "288" << 288;
    QTest::newRow("empty") << "" << 10;
    QTest::newRow("words") << "large" << 10;
    QTest::newRow("negative") << "-12" << 10;
    QTest::newRow("too large") << "289" << 10;
    QTest::newRow("beyond an int") << "2000000000" << 10;
    QTest::newRow("1e10") << "1e10" << 10;
    QTest::newRow("beyond a double") << "1e999" << 10;
    QTest::newRow("most negative double") << "-1.7976931348623157e308" << 10;
    QTest::newRow("nan") << "nan" << 10;
    QTest::newRow("NaN") << "NaN" << 10;
    QTest::newRow("inf") << "inf" << 10;
    QTest::newRow("-Infinity") << "-Infinity" << 10;
}

void FontSizeRulesTest::listsSizeFromStore()
{
    QFETCH(QString, stored);
    QFETCH(int, points);
    QCOMPARE(FontSizeRules::controlsFontSize(stored), points);
    // Start-up and maximising give the lists and editor boxes the same size.
    for (Occasion occasion : {Occasion::StartScreen, Occasion::MaximisedScreen}) {
        const auto sizes = FontSizeRules::sizesFor(occasion, stored);
        // Exactly seven sizes, so no control outside ListsAndEditorBoxes is sized. The appended
        // "TxtChkin=-" also checks that the check-in box is left out.
        QCOMPARE(sizes.size(), ListsAndEditorBoxes.size());
        compareSizes(sizes, allAt(ListsAndEditorBoxes, QString::number(points)) << "TxtChkin=-");
    }
}

// For a chosen number, the rows show the following. CONTROLS sizes only the three lists, in whole
// points. Under FORM, Labels are cut to whole points while LblNew, lblCall and lblName keep
// fractions. LblNF1, lblSG and lblCS keep fractions but are held at 18. The frames are cut to
// whole points and held at 18. FormData labels are cut and held at 14, so 20.5 gives 14. lblChkins
// is never sized, and an out-of-range or NaN choice sizes nothing.
void FontSizeRulesTest::chosenSizes_data()
{
    QTest::addColumn<Occasion>("occasion");
    QTest::addColumn<double>("chosen");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("CONTROLS Font 10.5")
        << Occasion::ControlsFontCommand << 10.5
        << QStringList{"lst1=10", "lstNF=10", "lstSG=10", "TxtChkin=-", "TxtNew=-", "txtCall=-"};
    QTest::newRow("FORM Font 24")
        << Occasion::FormFontCommand << 24.0
        << allAt(Labels, "24")
               + QStringList{"LblNew=24", "lblCall=24", "lblName=24", "fraAdd=24", "LblNF1=18", "lblSG=18", "lblCS=18",
                             "FraSearch=18", "FraStations=18", "fraFormData=18", "lblMode=-", "TxtChkin=-"};
    QTest::newRow("FORM Font 10.5")
        << Occasion::FormFontCommand << 10.5
        << allAt(Labels, "10")
               + QStringList{"LblNew=10.5", "lblCall=10.5", "lblName=10.5", "LblNF1=10.5", "lblSG=10.5", "lblCS=10.5",
                             "FraSearch=10", "FraStations=10", "fraFormData=10", "fraAdd=10"};
    QTest::newRow("FORM Font 18.5")
        << Occasion::FormFontCommand << 18.5
        << QStringList{"Label1=18", "LblNew=18.5", "LblNF1=18", "FraSearch=18", "fraAdd=18"};
    QTest::newRow("FormData Font 20.5")
        << Occasion::FormDataFontCommand << 20.5 << QStringList{"lblNetMgr=14", "lblNetCtl=14", "lblChkins=-"};
    QTest::newRow("FormData Font 12.5")
        << Occasion::FormDataFontCommand << 12.5 << QStringList{"lblNetMgr=12", "lblNetCtl=12", "lblChkins=-"};
    QTest::newRow("FORM Font out of range")
        << Occasion::FormFontCommand << 1e10 << QStringList{"Label1=-", "LblNF1=-", "FraSearch=-"};
    QTest::newRow("CONTROLS Font not a number")
        << Occasion::ControlsFontCommand << std::nan("") << QStringList{"lst1=-"};
}

void FontSizeRulesTest::chosenSizes()
{
    QFETCH(Occasion, occasion);
    QFETCH(double, chosen);
    QFETCH(QStringList, expected);
    compareSizes(FontSizeRules::sizesFor(occasion, chosen), expected);
}

// From stored text, FormData is cut to whole points and held at 14 at start-up, but takes the
// exact value after maximising: 12.5 gives 12 and then 12.5, and 16 gives 14 and then 16. For
// Form, Label3 is cut to whole points in every row. After maximising most labels are cut too, but
// Label5 keeps 20.5, the frames are held at 18, and LblNF1 and lblSG get nothing.
void FontSizeRulesTest::storedSizes_data()
{
    QTest::addColumn<Occasion>("occasion");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("FormData 16 at start-up") << Occasion::StartFormData << "16"
                                             << QStringList{"lblNetMgr=14", "lblNetCtl=14", "lblChkins=-"};
    QTest::newRow("FormData 16 after maximising")
        << Occasion::MaximisedFormData << "16" << QStringList{"lblNetMgr=16", "lblNetCtl=16", "lblChkins=-"};
    QTest::newRow("FormData 12.5 at start-up") << Occasion::StartFormData << "12.5"
                                               << QStringList{"lblNetMgr=12", "lblNetCtl=12"};
    QTest::newRow("FormData 12.5 after maximising")
        << Occasion::MaximisedFormData << "12.5" << QStringList{"lblNetMgr=12.5", "lblNetCtl=12.5"};
    // Empty stored text sizes nothing for FormData at start-up.
    QTest::newRow("FormData empty at start-up") << Occasion::StartFormData << "" << QStringList{"lblNetMgr=-"};
    QTest::newRow("Form 20.5 at start-up")
        << Occasion::StartForm << "20.5"
        << QStringList{"Label1=20.5", "Label2=20.5", "Label3=20", "Label4=20.5", "Label5=20.5", "Label6=20.5",
                       "LblNew=20.5", "lblCall=20.5", "lblName=20.5", "LblNF1=18", "lblSG=18", "lblCS=18",
                       "lblMode=18", "fraAdd=18", "FraSearch=18", "FraStations=18", "fraFormData=18"};
    QTest::newRow("Form 12.75 at start-up")
        << Occasion::StartForm << "12.75"
        << QStringList{"Label1=12.75", "Label3=12", "LblNF1=12.75", "lblMode=12.75", "fraAdd=12.75"};
    QTest::newRow("Form 20.5 after maximising")
        << Occasion::MaximisedForm << "20.5"
        << QStringList{"Label1=20", "Label2=20", "Label3=20", "Label4=20", "Label5=20.5", "Label6=20", "LblNew=20",
                       "lblCall=20", "lblName=20", "lblCS=20", "lblMode=20", "fraAdd=20", "FraSearch=18",
                       "FraStations=18", "fraFormData=18", "LblNF1=-", "lblSG=-"};
}

void FontSizeRulesTest::storedSizes()
{
    QFETCH(Occasion, occasion);
    QFETCH(QString, stored);
    QFETCH(QStringList, expected);
    compareSizes(FontSizeRules::sizesFor(occasion, stored), expected);
}

// A value edited outside the program, or written by a faulty release, leaves the fonts
// as they are (the lists fall back to 10 points); it is never cut to a largest size.
void FontSizeRulesTest::unusableStoredSizesChangeNothing_data()
{
    // 1e9 is refused here just as 1e10 is, and so are both signed infinities.
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "Arial";
    QTest::newRow("nothing") << "0";
    QTest::newRow("half a point") << "0.5";
    QTest::newRow("negative") << "-20";
    QTest::newRow("too large") << "289";
    QTest::newRow("1e9") << "1e9";
    QTest::newRow("1e10") << "1e10";
    QTest::newRow("beyond a double") << "1e999";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-inf") << "-inf";
}

void FontSizeRulesTest::unusableStoredSizesChangeNothing()
{
    QFETCH(QString, stored);
    // fromStoredText yields nothing for every row, so no stored Form or FormData size comes from
    // this text.
    QVERIFY(!FontSizeRules::fromStoredText(stored));
    for (Occasion occasion : AllOccasions) {
        // Only the two screen occasions may return sizes from unusable text. For any other
        // occasion, a single returned size fails the loop body.
        const bool lists = occasion == Occasion::StartScreen || occasion == Occasion::MaximisedScreen;
        for (const auto &size : FontSizeRules::sizesFor(occasion, stored)) {
            QVERIFY(lists);
            // Each list and editor box falls back to defaultControlsSize. The rows of
            // listsSizeFromStore expect 10 for the same texts.
            QCOMPARE(size.points, double(FontSizeRules::defaultControlsSize));
        }
        // The numeric overload is also fed what the text converts to. For every occasion except
        // the two screen ones, it too must size nothing.
        const double number = stored.toDouble();
        if (!lists)
            QVERIFY(FontSizeRules::sizesFor(occasion, number).isEmpty());
    }
}
