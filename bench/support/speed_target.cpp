#include "bench/support/speed_target.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>

#include "tests/support/sandbox.h"

namespace bench {
namespace {

// One row for each target, so that the rows of all benchmark programs make one table.
class RowReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double ratio = run.counters.at("ratio");
            const double limit = run.counters.at("limit");
            std::printf("%-96s %8.2f %8.2f%s\n", run.run_name.function_name.c_str(), ratio, limit,
                        ratio <= limit ? "" : "  missed");
            std::fflush(stdout);
        }
    }
};

double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    EXPECT_TRUE(status >> kibibytes);
    return kibibytes * 1024;
}

}  // namespace

SpeedTarget::SpeedTarget(const std::string& name, double limit, std::function<double()> measure) {
    benchmark::RegisterBenchmark(name.c_str(), [limit, measure = std::move(measure)](benchmark::State& state) {
        const test::Sandbox sandbox;
        while (state.KeepRunning()) state.counters["ratio"] = measure();
        state.counters["limit"] = limit;
    })->Iterations(1);
}

double Seconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare) {
    using Clock = std::chrono::steady_clock;
    double shortest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        if (prepare) prepare();
        const auto start = Clock::now();
        work();
        shortest = std::min(shortest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return shortest;
}

double PeakBytes(const std::function<void()>& work) {
    malloc_trim(0);
    // Resets the peak to the present size.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusBytes("VmRSS:");
    work();
    return StatusBytes("VmHWM:") - before;
}

int RunSpeedTargets() {
    RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A measurement whose expectations failed has measured the wrong thing.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? 1 : 0;
}

}  // namespace bench
