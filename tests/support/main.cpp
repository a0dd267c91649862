#include <QCoreApplication>

#include "tests/support/run_tests.h"

// The tests of the layers below the windows link no widgets, so a widget call in one of those layers fails to link.
int main(int argc, char** argv) {
    return test::RunAllTests<QCoreApplication>(argc, argv);
}
