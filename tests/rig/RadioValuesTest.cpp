/*
 * Table-driven checks of FrequencyText::parse and format, BandPlan::bandOf and
 * RadioMode::adifModeOf. Each _data slot lists input and expected-output rows, and the slot of the
 * same name fetches one row and compares. Parsing must either succeed and leave the problem empty,
 * or fail with a problem that names the frequency and quotes the trimmed text.
 */
#include "RadioValuesTest.h"

#include "rig/BandPlan.h"
#include "rig/FrequencyText.h"
#include "rig/RadioMode.h"

#include <QTest>

#include <limits>

void RadioValuesTest::typedFrequencyIsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("hz");

    // A bare number with a decimal point is MHz: "3.940" gives 3,940,000 Hz.
    QTest::newRow("MHz without a unit") << "3.940" << qint64(3'940'000);
    QTest::newRow("MHz with its unit") << "146.520 MHz" << qint64(146'520'000);
    QTest::newRow("unit without a space") << "146.52MHz" << qint64(146'520'000);
    QTest::newRow("kHz") << "3940 kHz" << qint64(3'940'000);
    QTest::newRow("units in capitals, as with Caps Lock on") << "3940 KHZ" << qint64(3'940'000);
    // Whole numbers without a unit are sorted by size: 1 to 999 are MHz, 1000 to 999999 are kHz,
    // and larger ones such as 3940000 are Hz.
    QTest::newRow("Hz without a unit") << "3940000" << qint64(3'940'000);
    QTest::newRow("Hz with its unit") << "7074000 Hz" << qint64(7'074'000);
    QTest::newRow("GHz") << "10.3681 GHz" << qint64(10'368'100'000);
    QTest::newRow("whole MHz") << "146" << qint64(146'000'000);
    QTest::newRow("largest whole number taken as MHz") << "999" << qint64(999'000'000);
    QTest::newRow("smallest whole number taken as kHz") << "1000" << qint64(1'000'000);
    QTest::newRow("largest whole number taken as kHz") << "999999" << qint64(999'999'000);
    // "1296.1" is above 999 but has a point, so it is still MHz: 1,296,100,000 Hz.
    QTest::newRow("a decimal point means MHz") << "1296.1" << qint64(1'296'100'000);
    QTest::newRow("below 1 MHz") << "0.4755" << qint64(475'500);
    QTest::newRow("no digit before the point") << ".5 MHz" << qint64(500'000);
    QTest::newRow("point without decimals") << "14. MHz" << qint64(14'000'000);
    QTest::newRow("leading zeros") << "0003.940" << qint64(3'940'000);
    QTest::newRow("blanks around") << "  3.940 MHz  " << qint64(3'940'000);
    // Exact decimals: a double would give 146.52 MHz as 146519999.99... and 0.3 as 299999.99...
    QTest::newRow("decimal fraction beyond binary") << "146.52" << qint64(146'520'000);
    // 3.9400004 MHz is 3,940,000.4 Hz and rounds down to 3,940,000. 3.9400005 MHz is 3,940,000.5
    // Hz and rounds up to 3,940,001.
    QTest::newRow("a fraction of a Hz rounds down") << "3.9400004 MHz" << qint64(3'940'000);
    QTest::newRow("half a Hz rounds up") << "3.9400005 MHz" << qint64(3'940'001);
    QTest::newRow("many decimals") << "0.3000000000000000000001" << qint64(300'000);
    // Empty or blank text parses successfully as 0, the value for a frequency that is not known.
    QTest::newRow("empty is not known") << "" << qint64(0);
    QTest::newRow("blanks are not known") << "   " << qint64(0);
    // HighestHz is 7500 GHz, or 7,500,000,000,000 Hz, and that value itself is accepted.
    QTest::newRow("top of the band table") << "7500 GHz" << FrequencyText::HighestHz;
}

void RadioValuesTest::typedFrequencyIsRead()
{
    QFETCH(QString, text);
    QFETCH(qint64, hz);
    // Preset, so the check below proves that a successful parse clears the problem.
    QString problem = QStringLiteral("left from before");
    const std::optional<qint64> read = FrequencyText::parse(text, &problem);
    QVERIFY2(read.has_value(), qPrintable(problem));
    QCOMPARE(*read, hz);
    QCOMPARE(problem, QString());
}

void RadioValuesTest::badFrequencyIsRefusedNamingTheField_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("words") << "forty metres";
    QTest::newRow("comma") << "3,940";
    QTest::newRow("two points") << "3.940.5";
    QTest::newRow("negative") << "-3.940";
    QTest::newRow("zero") << "0";
    QTest::newRow("zero MHz") << "0.000 MHz";
    // 0.0000001 MHz is 0.1 Hz. It rounds to 0 and is refused like zero.
    QTest::newRow("rounds to no Hz") << "0.0000001 MHz";
    QTest::newRow("unit alone") << "MHz";
    QTest::newRow("point alone") << ".";
    QTest::newRow("unknown unit") << "3940 kc";
    QTest::newRow("unit before the number") << "MHz 3.940";
    QTest::newRow("exponent") << "3.94e6";
    QTest::newRow("other script's digits") << QString::fromUtf8("\u0663\u0669\u0664\u0660");
    // One Hz above HighestHz.
    QTest::newRow("1 Hz above the band table") << "7500000000001 Hz";
    // More digits than a qint64 can hold.
    QTest::newRow("beyond 64 bits") << "99999999999999999999999";
    // The number alone fits in 64 bits, but scaled to Hz, about 10^22, it does not.
    QTest::newRow("huge in GHz") << "9999999999999 GHz";
}

void RadioValuesTest::badFrequencyIsRefusedNamingTheField()
{
    QFETCH(QString, text);
    QString problem;
    QCOMPARE(FrequencyText::parse(text, &problem), std::nullopt);
    QVERIFY2(problem.contains(QStringLiteral("frequency")), qPrintable(problem));
    // The quote holds the trimmed input, so blanks around the text do not appear in the message.
    QVERIFY2(problem.contains(QLatin1Char('"') + text.trimmed() + QLatin1Char('"')), qPrintable(problem));
}

void RadioValuesTest::shownFrequencyReadsBackToTheHz_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("shown");

    // format shows MHz with at least three decimals and more only when needed, and parse reads
    // each shown text back to the same Hz. GHz values stay in MHz: 10,368,100,000 Hz is "10368.100
    // MHz".
    QTest::newRow("80m net") << qint64(3'940'000) << "3.940 MHz";
    QTest::newRow("2m net") << qint64(146'520'000) << "146.520 MHz";
    QTest::newRow("tenth of a kHz") << qint64(7'074'500) << "7.0745 MHz";
    QTest::newRow("single Hz") << qint64(3'940'001) << "3.940001 MHz";
    QTest::newRow("below 1 MHz") << qint64(475'500) << "0.4755 MHz";
    QTest::newRow("GHz") << qint64(10'368'100'000) << "10368.100 MHz";
    QTest::newRow("whole MHz") << qint64(50'000'000) << "50.000 MHz";
    // Zero shows as empty text, which parses back to 0.
    QTest::newRow("not known") << qint64(0) << "";
}

void RadioValuesTest::shownFrequencyReadsBackToTheHz()
{
    QFETCH(qint64, hz);
    QFETCH(QString, shown);
    QCOMPARE(FrequencyText::format(hz), shown);
    QCOMPARE(FrequencyText::parse(shown), hz);
}

void RadioValuesTest::bandOfAFrequency_data()
{
    QTest::addColumn<qint64>("hz");
    QTest::addColumn<QString>("band");

    // Zero, negative values and the qint64 limits lie in no band and give empty text.
    QTest::newRow("nothing") << qint64(0) << "";
    QTest::newRow("negative") << qint64(-14'250'000) << "";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "";
    QTest::newRow("2190m bottom") << qint64(135'700) << "2190m";
    QTest::newRow("2190m top") << qint64(137'800) << "2190m";
    QTest::newRow("AM broadcast") << qint64(1'000'000) << "";
    QTest::newRow("below 160m") << qint64(1'799'999) << "";
    // Band edges are inclusive: 1,800,000 and 2,000,000 Hz are 160m, while 1,799,999 and 2,000,001
    // Hz are in no band.
    QTest::newRow("160m bottom") << qint64(1'800'000) << "160m";
    QTest::newRow("160m top") << qint64(2'000'000) << "160m";
    QTest::newRow("above 160m") << qint64(2'000'001) << "";
    QTest::newRow("80m net") << qint64(3'940'000) << "80m";
    QTest::newRow("80m top") << qint64(4'000'000) << "80m";
    QTest::newRow("60m bottom") << qint64(5'060'000) << "60m";
    QTest::newRow("60m top") << qint64(5'450'000) << "60m";
    QTest::newRow("40m top") << qint64(7'300'000) << "40m";
    QTest::newRow("30m top") << qint64(10'150'000) << "30m";
    QTest::newRow("above 30m") << qint64(10'150'001) << "";
    QTest::newRow("20m") << qint64(14'250'000) << "20m";
    QTest::newRow("17m bottom") << qint64(18'068'000) << "17m";
    QTest::newRow("12m top") << qint64(24'990'000) << "12m";
    QTest::newRow("10m top") << qint64(29'700'000) << "10m";
    // 54,000,000 Hz is the top of 6m; the next Hz, 54,000,001, starts 5m.
    QTest::newRow("6m top is not 5m") << qint64(54'000'000) << "6m";
    QTest::newRow("5m bottom") << qint64(54'000'001) << "5m";
    QTest::newRow("5m top") << qint64(69'900'000) << "5m";
    QTest::newRow("between 5m and 4m") << qint64(69'950'000) << "";
    QTest::newRow("4m") << qint64(70'200'000) << "4m";
    QTest::newRow("2m net") << qint64(146'520'000) << "2m";
    QTest::newRow("2m top") << qint64(148'000'000) << "2m";
    QTest::newRow("above 2m") << qint64(148'000'001) << "";
    QTest::newRow("1.25m") << qint64(223'500'000) << "1.25m";
    QTest::newRow("70cm bottom") << qint64(420'000'000) << "70cm";
    QTest::newRow("70cm top") << qint64(450'000'000) << "70cm";
    QTest::newRow("33cm") << qint64(915'000'000) << "33cm";
    QTest::newRow("23cm") << qint64(1'296'100'000) << "23cm";
    QTest::newRow("3cm") << qint64(10'368'100'000) << "3cm";
    QTest::newRow("1mm top") << qint64(250'000'000'000) << "1mm";
    // The highest frequency the table knows is still in a band; one Hz more is in none.
    QTest::newRow("submm top") << FrequencyText::HighestHz << "submm";
    QTest::newRow("above the table") << FrequencyText::HighestHz + 1 << "";
}

void RadioValuesTest::bandOfAFrequency()
{
    QFETCH(qint64, hz);
    QFETCH(QString, band);
    QCOMPARE(BandPlan::bandOf(hz), band);
}

void RadioValuesTest::hamlibModeGivesTheAdifMode_data()
{
    QTest::addColumn<QString>("hamlib");
    QTest::addColumn<QString>("adif");

    // Hamlib variants collapse into one ADIF mode. Reverse, narrow, wide and exalted-carrier forms
    // take their base mode, and data on USB, LSB or FM all become PKT.
    QTest::newRow("USB") << "USB" << "USB";
    QTest::newRow("LSB") << "LSB" << "LSB";
    QTest::newRow("exalted carrier USB") << "ECSSUSB" << "USB";
    QTest::newRow("CW") << "CW" << "CW";
    QTest::newRow("CW reverse") << "CWR" << "CW";
    QTest::newRow("AM") << "AM" << "AM";
    QTest::newRow("synchronous AM") << "SAM" << "AM";
    QTest::newRow("FM") << "FM" << "FM";
    QTest::newRow("wide FM") << "WFM" << "FM";
    QTest::newRow("narrow FM") << "FMN" << "FM";
    QTest::newRow("RTTY reverse") << "RTTYR" << "RTTY";
    QTest::newRow("data on USB") << "PKTUSB" << "PKT";
    QTest::newRow("data on LSB") << "PKTLSB" << "PKT";
    QTest::newRow("data on FM") << "FM-D" << "PKT";
    QTest::newRow("PSK") << "PSKR" << "PSK";
    QTest::newRow("D-Star") << "D-STAR" << "DSTAR";
    QTest::newRow("C4FM") << "C4FM" << "C4FM";
    QTest::newRow("P25") << "P25" << "DIGITALVOICE";
    // Hamlib names in small letters are accepted.
    QTest::newRow("small letters") << "usb" << "USB";
    // Empty, IQ and unknown names give empty text.
    QTest::newRow("no mode") << "" << "";
    QTest::newRow("raw IQ") << "IQ" << "";
    QTest::newRow("unknown") << "BIT42" << "";
}

void RadioValuesTest::hamlibModeGivesTheAdifMode()
{
    QFETCH(QString, hamlib);
    QFETCH(QString, adif);
    QCOMPARE(RadioMode::adifModeOf(hamlib), adif);
}
