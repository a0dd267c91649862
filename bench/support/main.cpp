#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/support/speed_target.h"
#include "tests/support/sandbox.h"

// The targets of the layers below the windows link no widgets.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const test::Sandbox sandbox;
    const QCoreApplication application(argc, argv);
    return bench::RunSpeedTargets();
}
