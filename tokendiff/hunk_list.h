#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "tokendiff/tokendiff.h"

namespace tokendiff {

// Lays hunks end to end, joining neighbours that make one.
class HunkList {
public:
    explicit HunkList(std::size_t sequences) : sequences_(sequences) {}

    void Append(HunkKind kind, const std::array<std::size_t, 3>& lengths) {
        if (std::ranges::max(lengths) == 0) return;
        if (!Continues(kind)) {
            Hunk next{kind, {}};
            for (std::size_t i = 0; i < sequences_; ++i) next.ranges[i].start = End(i);
            hunks_.push_back(next);
        }
        for (std::size_t i = 0; i < sequences_; ++i) hunks_.back().ranges[i].length += lengths[i];
    }

    void AppendCommon(std::size_t length) { Append(HunkKind::Common, {length, length, length}); }

    // Where the next hunk begins in one sequence.
    std::size_t End(std::size_t sequence) const { return hunks_.empty() ? 0 : hunks_.back().ranges[sequence].End(); }

    std::vector<Hunk> Take() { return std::move(hunks_); }

private:
    bool Continues(HunkKind kind) const {
        return !hunks_.empty() && hunks_.back().kind == kind && (kind == HunkKind::Common || sequences_ == 2);
    }

    std::size_t sequences_;
    std::vector<Hunk> hunks_;
};

}  // namespace tokendiff
