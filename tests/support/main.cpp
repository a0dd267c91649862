#include <gmock/gmock.h>

#include <optional>

#include <QApplication>

#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

namespace {

class TestIsolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        test::VerifyDialogs();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        sandbox_.reset();
    }

    std::optional<test::Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);

    const test::Sandbox sandbox;
    const QApplication application(argc, argv);
    test::WatchDialogs();
    return RUN_ALL_TESTS();
}
