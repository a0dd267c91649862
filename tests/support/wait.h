#pragma once

#include <chrono>
#include <functional>

namespace test {

// Runs the event loop until the condition holds. False when it never does; the limit only ends a failing test.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace test
