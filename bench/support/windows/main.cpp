#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/support/speed_target.h"
#include "tests/support/sandbox.h"
#include "tests/support/windows/widgets.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const test::Sandbox sandbox;
    const QApplication application(argc, argv);
    test::WatchDialogs();
    return bench::RunSpeedTargets();
}
