#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kvd/core/change_codes.h"
#include "kvd/core/document.h"
#include "tokendiff/tokendiff.h"

namespace kvd {

// A place in a document. Offset 0 is the start of the line, 1 its first unit, and its length + 1 its end.
struct TextPosition {
    std::uint32_t line = 0;
    std::uint32_t offset = 0;

    auto operator<=>(const TextPosition&) const = default;
};

// Reaches to the start of the next run, or to the end of its block.
struct InlineRun {
    TextPosition start;
    ChangeCode code = 0;
    std::uint32_t id = 0;  // Set when the run begins in the middle of a line's text.
};

// For each document. One without runs keeps its block code.
using InlineRuns = std::array<std::vector<InlineRun>, kMostDocuments>;

struct CompareOptions {
    std::uint32_t flags = 0;
    std::uint32_t simplify = 0;
};

// The work that one walk may spend on blocks before it has to do without their runs: about a tenth of a second, and
// never less than the largest block.
inline constexpr std::size_t kInlineBudget = 1 << 25;

// Compares a block character by character, at the cost of the budget. A block that is too large ever to be compared
// has no runs; one that is only too large for what is left of the budget gives nothing.
std::optional<InlineRuns> CompareInline(std::span<const KVD_DOC> documents, const tokendiff::Hunk& block,
                                        CompareOptions options, std::size_t& budget);

}  // namespace kvd
