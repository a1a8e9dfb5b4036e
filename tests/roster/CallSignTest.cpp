/*
 * Table-driven checks of the call-sign rule in isValidCall and of the key filters for the call and
 * name boxes. Each _data slot lists named rows, and the slot of the same name fetches one row at a
 * time and compares the function's answer with it.
 */
#include "CallSignTest.h"

#include "roster/CallSign.h"

#include <QTest>

void CallSignTest::callRule_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("valid");

    // The rows pin down the rule by example: a five-character call may have its digit in position
    // 2 or 3, but a six-character call needs it in position 3. A digit may be repeated right after
    // itself, but any other second digit fails. Letters must be upper case.
    QTest::newRow("one-letter prefix") << "K5ABC" << true;
    QTest::newRow("two-letter prefix, six long") << "KA5ABC" << true;
    QTest::newRow("short suffix") << "W5A" << true;
    QTest::newRow("repeat of the digit") << "K55AB" << true;
    QTest::newRow("slash passes") << "K5A/B" << true;
    QTest::newRow("digit in position 3, six long") << "KH6ABC" << true;
    QTest::newRow("zero digit") << "N0A" << true;
    QTest::newRow("A prefix") << "AB1C" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("digit is last") << "K7" << false;
    QTest::newRow("zero digit last") << "N0" << false;
    QTest::newRow("six long with digit in position 2") << "K5ABCD" << false;
    // A trailing space counts toward the length, so this five-character call becomes a six-long
    // call with its digit in position 2 and fails.
    QTest::newRow("trailing space makes six") << "K5ABC " << false;
    QTest::newRow("seven long") << "K5ABCDE" << false;
    QTest::newRow("second digit") << "K5AB6" << false;
    QTest::newRow("two different digits") << "K5A1B" << false;
    QTest::newRow("digits in 3 and 4") << "AB12CD" << false;
    QTest::newRow("foreign prefix") << "VE3ABC" << false;
    QTest::newRow("lower case") << "k5abc" << false;
    QTest::newRow("no digit") << "KABC" << false;
    QTest::newRow("digit in position 4") << "KAB5C" << false;
    QTest::newRow("digit first") << "5KABC" << false;
    // An inner space passes like the slash does: it is not refused as a character, and the call is
    // still only five long.
    QTest::newRow("space inside") << "K5 AB" << true;
    // Letters and digits of other scripts are no part of a call, though Unicode counts them.
    QTest::newRow("accented letter") << "W\u00c91AAE" << false;
    QTest::newRow("Greek letters") << "W1\u03a9\u03a9\u03a9" << false;
    QTest::newRow("Arabic-Indic digit after the digit") << "W1\u0661AB" << false;
    QTest::newRow("full-width letter in the suffix") << "K5A\uff22" << false;
    QTest::newRow("superscript two") << "K5AB\u00b2" << false;
}

void CallSignTest::callRule()
{
    QFETCH(QString, call);
    QFETCH(bool, valid);
    QCOMPARE(isValidCall(call), valid);
}

void CallSignTest::keyFilters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("callBoxTakes");
    QTest::addColumn<bool>("nameBoxTakes");

    QTest::newRow("backspace") << 8 << true << true;
    QTest::newRow("upper letter") << int('Q') << true << true;
    QTest::newRow("lower letter") << int('q') << true << true;
    QTest::newRow("space") << int(' ') << true << true;
    QTest::newRow("digit") << int('7') << true << false;
    QTest::newRow("hyphen") << int('-') << false << false;
    QTest::newRow("slash") << int('/') << false << false;
    QTest::newRow("enter") << 13 << false << false;
    // The filters take only ASCII letters, so a Latin-1 letter code is swallowed by both boxes.
    QTest::newRow("accented e") << 0xE9 << false << false;
}

void CallSignTest::keyFilters()
{
    QFETCH(int, key);
    QFETCH(bool, callBoxTakes);
    QFETCH(bool, nameBoxTakes);
    // A filter returns the key it lets through and 0 for one it swallows, so the expected value is
    // built from the row's flag.
    QCOMPARE(callKeyFilter(key), callBoxTakes ? key : 0);
    QCOMPARE(nameKeyFilter(key), nameBoxTakes ? key : 0);
}
