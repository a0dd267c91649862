#include <QApplication>

#include "tests/support/run_tests.h"
#include "tests/support/windows/widgets.h"

int main(int argc, char** argv) {
    return test::RunAllTests<QApplication>(argc, argv, test::WatchDialogs, test::VerifyDialogs);
}
