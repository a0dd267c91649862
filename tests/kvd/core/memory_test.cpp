#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "tests/kvd/core/diff.h"

namespace {

constexpr std::size_t kLarge = 64 << 10;
// How many large allocations may still succeed: below 0, all of them.
std::atomic<int> largeAllocationsLeft{-1};

}  // namespace

// Each test of this program may make memory run out for large allocations.
void* operator new(std::size_t size) {
    if (size >= kLarge) {
        int left = largeAllocationsLeft.load();
        while (left > 0 && !largeAllocationsLeft.compare_exchange_weak(left, left - 1)) {
        }
        if (left == 0) throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace kvd {
namespace {

QByteArray Lines(int count, int changed) {
    QByteArray text;
    for (int line = 0; line < count; ++line)
        text += (line == changed ? "changed " : "line ") + QByteArray::number(line) + '\n';
    return text;
}

// An edit, an undo or a merge succeeds even when the comparison after it runs out of memory, and the views hear of it:
// the one block that stands in for the documents until the next comparison.
TEST(DiffMemory, TheCallbacksHearOfEveryStepWhoseComparisonFails) {
    using Step = std::function<svn_error_t*(const Diff&)>;
    const Step remove = [](const Diff& d) { return kvd_kvd_delete_change(d, 1, d.BlockId(1)); };
    const struct {
        const char* name;
        Step prepare;
        Step step;
    } cases[] = {
        {"delete", nullptr, remove},
        {"undo", remove, [](const Diff& d) { return kvd_kvd_undo(d); }},
        {"merge", nullptr, [](const Diff& d) { return kvd_kvd_auto_merge(d, nullptr); }},
    };
    for (const auto& [name, prepare, step] : cases) {
        const Diff diff = Diff::Of({Lines(20'000, -1), Lines(20'000, 100), Lines(20'000, 9'000)});
        if (prepare) Ok(prepare(diff));
        int heard = 0;
        Ok(kvd_kvd_add_change_callback(
            diff, [](void* heard, int) { ++*static_cast<int*>(heard); }, &heard));

        largeAllocationsLeft = 1;  // The step's own rewrite of the document.
        const std::string outcome = Outcome(step(diff));
        largeAllocationsLeft = -1;
        EXPECT_EQ(outcome, "") << name;
        EXPECT_EQ(heard % 3, 0) << name;
        EXPECT_GE(heard, 3) << name;
        ASSERT_EQ(diff.BlockCount(), 1U) << name;
        EXPECT_EQ(diff.Walk(0).back().kind, FragmentKind::EndOfDocument);

        // A recompute says that it failed, and is heard of too.
        largeAllocationsLeft = 0;
        EXPECT_EQ(Outcome(kvd_kvd_recompute(diff, kAnyLineEnd)), "20014 Out of memory") << name;
        largeAllocationsLeft = -1;
        EXPECT_EQ(heard % 3, 0) << name;
        Ok(kvd_kvd_recompute(diff, kAnyLineEnd));
        EXPECT_GT(diff.BlockCount(), 1U) << name;
    }
}

}  // namespace
}  // namespace kvd
