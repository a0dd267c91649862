#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "bench/support/speed_target.h"
#include "tests/scc/test_ide.h"

namespace test {
namespace {

using bench::Seconds;
using bench::SpeedTarget;

constexpr int kFilesPerProject = 100;

QStringList FileNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString("p%1/file%2.cpp").arg(i / kFilesPerProject).arg(i);
    return names;
}

void Require(bool condition) {
    if (!condition) throw std::runtime_error("The provider did not do what was measured");
}

double SecondsToGet(int count) {
    const Sandbox sandbox;
    TestIde ide({.logRequests = false});
    const QStringList names = FileNames(count);
    ide.OpenWith(names);
    const SccHost::Paths paths = TestIde::Paths(names);
    const auto outdate = [&] {
        for (const QString& name : names) ide.server.CheckIn("$/App/" + name, "newer");
    };
    return Seconds([&] { Require(ide.host->Get(paths) == SCC_OK); }, 3, outdate);
}

const SpeedTarget kQueryInfo("SccQueryInfo on 10,000 files: against a bare stat of each", 10, [] {
    TestIde ide({.logRequests = false});
    const QStringList names = FileNames(10'000);
    ide.OpenWith(names);
    const SccHost::Paths paths = TestIde::Paths(names);
    const auto query = [&] {
        Require(std::ranges::count(ide.host->QueryInfo(paths), SCC_STATUS_CONTROLLED) == names.size());
    };
    const auto statEach = [&] {
        struct stat status {};
        for (const std::string& path : paths) Require(::stat(path.c_str(), &status) == 0);
    };
    return Seconds(query, 5) / Seconds(statEach, 5);
});

const SpeedTarget kGet("SccGet of 10,000 files: against 1,000", 15,
                       [] { return SecondsToGet(10'000) / SecondsToGet(1'000); });

}  // namespace
}  // namespace test
