/*
 * Runs both traffic test classes in one executable under the QApplication their widgets need,
 * returning the sum of their results.
 */
#include "TestHome.h"
#include "TrafficEntryTest.h"
#include "TrafficWindowTest.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runTests<TrafficEntryTest, TrafficWindowTest>(argc, argv);
}
