#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include <QCoreApplication>

#include "tests/support/sandbox.h"

namespace test {

// Runs every test in a sandbox of its own, within an application of the given kind. `watch` runs once the application
// is there, and `check` at the end of each test, before what the test left behind is deleted.
template <typename Application>
int RunAllTests(int argc, char** argv, const std::function<void()>& watch = {}, std::function<void()> check = {}) {
    class Isolation : public testing::EmptyTestEventListener {
    public:
        explicit Isolation(std::function<void()> check) : check_(std::move(check)) {}

    private:
        void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }

        void OnTestEnd(const testing::TestInfo&) override {
            if (check_) check_();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            sandbox_.reset();
        }

        std::function<void()> check_;
        std::optional<Sandbox> sandbox_;
    };

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation(std::move(check)));

    const Sandbox sandbox;
    const Application application(argc, argv);
    if (watch) watch();
    return RUN_ALL_TESTS();
}

}  // namespace test
