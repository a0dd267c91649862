#pragma once

#include <functional>
#include <string>

namespace bench {

// A promise about speed or memory: a ratio of two measurements taken in one run, and the most that it may be.
// Define one at namespace scope; `measure` runs in a sandbox of its own and returns the ratio.
struct SpeedTarget {
    SpeedTarget(const std::string& name, double limit, std::function<double()> measure);
};

// The shortest of several runs of `work`. `prepare` runs before each, off the clock.
double Seconds(const std::function<void()>& work, int runs = 3, const std::function<void()>& prepare = {});

// How far the memory of this process rises above its present size while `work` runs.
double PeakBytes(const std::function<void()>& work);

// Runs the targets that the command line picks, once benchmark::Initialize has read it, and prints a row for each.
int RunSpeedTargets();

}  // namespace bench
