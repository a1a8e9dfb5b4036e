#include "FittedTextTest.h"

#include "LabelInk.h"
#include "widgets/BoundedLabel.h"
#include "widgets/FittedText.h"

#include <QLabel>
#include <QTest>

#include <memory>

void FittedTextTest::shownWholeNoSmallerThanNeeded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wrapped"); // a word-wrapped BoundedLabel, as the status line is
    QTest::addColumn<bool>("smaller");

    QTest::newRow("caption with room") << "CHECK INS" << QSize(200, 40) << false << false;
    QTest::newRow("caption too wide") << "CHECK INS" << QSize(60, 40) << false << true;
    QTest::newRow("caption too low") << "CHECK INS" << QSize(200, 9) << false << true;
    QTest::newRow("leading spaces count") << "  MEMBERS" << QSize(80, 40) << false << true;
    QTest::newRow("five-digit figure") << "12345" << QSize(40, 40) << false << true;
    QTest::newRow("nothing to show") << "" << QSize(10, 10) << false << false;
    QTest::newRow("status wraps between words")
        << "\r\nMEMBER FILE FULL (399 MEMBERS)" << QSize(160, 60) << true << false;
    QTest::newRow("status too long for its lines")
        << "\r\nMEMBER FILE FULL (399 MEMBERS): DELETE A MEMBER BEFORE ADDING KD9ABC" << QSize(200, 37) << true
        << true;
    QTest::newRow("a word wider than the line is not broken")
        << "\r\nKD9ABCDEFGHIJ  INVALID CALL" << QSize(100, 60) << true << true;
    // The line break only puts the words on the status line's lower line.
    QTest::newRow("status one line high") << "\r\nW1AW NOT FOUND" << QSize(200, 22) << true << false;
}

void FittedTextTest::shownWholeNoSmallerThanNeeded()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, wrapped);
    QFETCH(bool, smaller);

    std::unique_ptr<QLabel> label;
    if (wrapped) {
        label = std::make_unique<BoundedLabel>(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    } else {
        label = std::make_unique<QLabel>(text);
        FittedText::attach(*label);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    font.setBold(true);
    label->setFont(font);
    label->resize(size);

    QVERIFY(LabelInk::drawnWhole(*label));
    const double shown = FittedText::shownFont(*label).pointSizeF();
    QCOMPARE(shown < 12, smaller);
    // No smaller than it must be. The fit keeps the faint edges of the smoothed glyphs
    // inside too, which the ink measured here leaves out: a fifth larger is cut for sure.
    if (smaller)
        QVERIFY2(!LabelInk::fitsAt(*label, shown * 1.2), qPrintable(QString::number(shown)));
    // The label keeps its own font: stored styles and resizes go on from it.
    QCOMPARE(label->font().pointSizeF(), 12.0);
}
