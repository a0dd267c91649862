#include "kvd/core/compare/comparison.h"

#include <algorithm>

#include "kvd/core/compare/labels.h"

namespace kvd {
namespace {

using tokendiff::Hunk;
using tokendiff::HunkKind;

constexpr std::uint32_t kEndOfDocumentId = 0;
constexpr std::uint32_t kIdsPerBlock = 2;
constexpr std::array kLineParts{FragmentKind::LineStart, FragmentKind::TextRun, FragmentKind::EndOfLine};
// From here on ids begin again at 1, which leaves every comparison room for its own.
constexpr std::uint32_t kLastFirstId = 1U << 31;

// Documents that show the same text share the ids of line starts and ends, but never those of text runs.
int IdOwner(const Hunk& hunk, int document, FragmentKind kind) {
    return kind == FragmentKind::TextRun ? document : FirstAlike(hunk, document);
}

bool TakesRuns(const Hunk& hunk) {
    return hunk.kind != HunkKind::Common && (CountOf(hunk) == kChanges || CountOf(hunk) == kConflicts);
}

}  // namespace

Comparison::Comparison(std::span<const KVD_DOC> documents, std::vector<Hunk> hunks, CompareOptions options,
                       std::uint32_t firstId)
    : documents_(documents),
      hunks_(std::move(hunks)),
      options_(options),
      firstMarkId_(firstId > kLastFirstId ? 1 : firstId),
      firstSplitId_(firstMarkId_ + hunks_.size() * kIdsPerBlock) {
    for (std::size_t d = 0; d < documents_.size(); ++d) {
        firstLineId_[d] = firstSplitId_;
        firstSplitId_ += documents_[d].Lines().size() * kLineParts.size();
    }
    for (const Hunk& hunk : hunks_) {
        if (hunk.kind != HunkKind::Common) ++counts_[CountOf(hunk)];
    }
}

Block Comparison::GetBlock(int document, std::size_t block) const {
    if (block == hunks_.size()) {
        const std::uint32_t end = documents_[document].Lines().size() + 1;
        return {.firstLine = end, .endLine = end};
    }
    const std::uint32_t id = firstMarkId_ + block * kIdsPerBlock;
    const tokendiff::Range lines = hunks_[block].ranges[document];
    return {.beginId = id,
            .endId = id + 1,
            .code = BlockCode(hunks_[block], document, documents_.size()),
            .firstLine = std::uint32_t(lines.start + 1),
            .endLine = std::uint32_t(lines.End() + 1)};
}

std::size_t Comparison::BlockOfLine(int document, std::size_t line) const {
    const auto end = [&](const Hunk& hunk) { return hunk.ranges[document].End(); };
    return std::ranges::upper_bound(hunks_, line, {}, end) - hunks_.begin();
}

std::uint32_t Comparison::IdOf(int document, std::size_t block, std::uint32_t line, FragmentKind kind) const {
    const Hunk& hunk = hunks_[block];
    const int owner = IdOwner(hunk, document, kind);
    const std::size_t ownersLine = line - hunk.ranges[document].start + hunk.ranges[owner].start;
    const std::size_t part = std::ranges::find(kLineParts, kind) - kLineParts.begin();
    return firstLineId_[owner] + ownersLine * kLineParts.size() + part;
}

std::optional<Place> Comparison::FindLine(int document, std::uint32_t line) const {
    if (line > documents_[document].Lines().size()) return std::nullopt;
    if (line == 0) return Place{.beginMark = true};
    return Place{BlockOfLine(document, line - 1), {line}};
}

std::optional<Place> Comparison::FindId(int document, std::uint32_t id) const {
    if (id == kEndOfDocumentId) return Place{hunks_.size(), {std::uint32_t(documents_[document].Lines().size())}};
    if (id < firstMarkId_ || id >= NextId()) return std::nullopt;
    if (id < firstLineId_[0]) {
        const std::size_t index = (id - firstMarkId_) / kIdsPerBlock;
        const Block block = GetBlock(document, index);
        const bool begin = id == block.beginId;
        return Place{index, {(begin ? block.firstLine : block.endLine) - 1}, begin};
    }
    if (id < firstSplitId_) return FindLineId(document, id);

    const Split& split = splits_[id - firstSplitId_];
    return split.document == document ? std::optional(split.place) : std::nullopt;
}

std::optional<Place> Comparison::FindLineId(int document, std::uint32_t id) const {
    int owner = documents_.size() - 1;
    while (id < firstLineId_[owner]) --owner;
    const std::size_t ownersLine = (id - firstLineId_[owner]) / kLineParts.size();
    const FragmentKind kind = kLineParts[(id - firstLineId_[owner]) % kLineParts.size()];
    const std::size_t block = BlockOfLine(owner, ownersLine);
    const Hunk& hunk = hunks_[block];
    if (IdOwner(hunk, document, kind) != owner) return std::nullopt;

    const std::uint32_t line = ownersLine - hunk.ranges[owner].start + hunk.ranges[document].start;
    const std::uint32_t length = documents_[document].Text(line).size();
    if (kind == FragmentKind::LineStart) return Place{block, {line, 0}};
    if (kind == FragmentKind::EndOfLine) return Place{block, {line, length + 1}};
    return length > 0 ? std::optional(Place{block, {line, 1}}) : std::nullopt;
}

std::optional<std::span<const InlineRun>> Comparison::Runs(int document, std::size_t block, std::size_t& budget) {
    if (!(options_.flags & kInlineChanges) || !TakesRuns(hunks_[block])) return std::span<const InlineRun>();
    auto known = runs_.find(block);
    if (known == runs_.end()) {
        std::optional<InlineRuns> runs = CompareInline(documents_, hunks_[block], options_, budget);
        if (!runs) return std::nullopt;
        NameSplits(block, *runs);
        known = runs_.emplace(block, std::move(*runs)).first;
    }
    return known->second[document];
}

void Comparison::NameSplits(std::size_t block, InlineRuns& runs) {
    for (int d = 0; d < kMostDocuments; ++d) {
        for (InlineRun& run : runs[d]) {
            if (run.start.offset <= 1 || run.start.offset > documents_[d].Text(run.start.line).size()) continue;
            run.id = NextId();
            splits_.push_back({d, {block, run.start}});
        }
    }
}

}  // namespace kvd
