#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "kvd/core/compare/inline_changes.h"
#include "kvd/core/document.h"
#include "kvd/core/kvdcore.h"
#include "tokendiff/tokendiff.h"

namespace kvd {

// Where a fragment lies in one document. Lines count from 0, and the end of the document lies past the last block.
struct Place {
    std::size_t block = 0;
    TextPosition position;  // At the line after the block: its end mark.
    bool beginMark = false;
};

// One comparison's blocks, codes and ids. No fragment is stored: ids are dealt out in ranges, two for each block and
// three for each line, so that an id and a place can be worked out from each other.
class Comparison {
public:
    // The documents must stay as they are while it is used. Its ids follow those of the comparison before.
    Comparison(std::span<const KVD_DOC> documents, std::vector<tokendiff::Hunk> hunks, CompareOptions options,
               std::uint32_t firstId);

    std::uint32_t NextId() const { return firstSplitId_ + splits_.size(); }
    std::uint32_t GetCount(Count which) const { return counts_[which]; }
    std::span<const KVD_DOC> Documents() const { return documents_; }
    std::span<const tokendiff::Hunk> Hunks() const { return hunks_; }

    // Past the last block: the end of the document, with zeros for its ids and its code.
    Block GetBlock(int document, std::size_t block) const;
    std::size_t BlockOfLine(int document, std::size_t line) const;
    // Of a line's start, its first text run or its end.
    std::uint32_t IdOf(int document, std::size_t block, std::uint32_t line, FragmentKind kind) const;

    // The first fragment after the line before.
    std::optional<Place> FindLine(int document, std::uint32_t line) const;
    std::optional<Place> FindId(int document, std::uint32_t id) const;

    // A block's intra-line runs, worked out on first use at the cost of the budget. They stay in place afterwards.
    // Nothing when what is left of the budget is too little for them.
    std::optional<std::span<const InlineRun>> Runs(int document, std::size_t block, std::size_t& budget);

    // Whether the last walk of a document had to show some blocks without their runs.
    bool RunsPending(int document) const { return runsPending_[document]; }
    void SetRunsPending(int document, bool pending) { runsPending_[document] = pending; }

private:
    struct Split {
        int document;
        Place place;
    };

    std::optional<Place> FindLineId(int document, std::uint32_t id) const;
    void NameSplits(std::size_t block, InlineRuns& runs);

    std::span<const KVD_DOC> documents_;
    std::vector<tokendiff::Hunk> hunks_;
    CompareOptions options_;
    std::array<std::uint32_t, kCountKinds> counts_{};

    std::uint32_t firstMarkId_;
    std::array<std::uint32_t, kMostDocuments> firstLineId_{};
    std::uint32_t firstSplitId_;

    std::unordered_map<std::size_t, InlineRuns> runs_;
    // The text runs that begin within a line, in the order of their ids.
    std::vector<Split> splits_;
    std::array<bool, kMostDocuments> runsPending_{};
};

}  // namespace kvd
