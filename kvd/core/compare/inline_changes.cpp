#include "kvd/core/compare/inline_changes.h"

#include <algorithm>

#include <QChar>

#include "kvd/core/compare/labels.h"
#include "kvd/core/text/columns.h"
#include "kvd/core/text/line_tokens.h"

namespace kvd {
namespace {

using tokendiff::Hunk;
using tokendiff::HunkKind;
using tokendiff::Token;
using tokendiff::Tokens;

// Beyond every character, so that no text equals them.
constexpr Token kLineStart = QChar::LastValidCodePoint + 1;
constexpr Token kLineEnd = kLineStart + 1;

constexpr std::size_t kMostTokens = 1 << 22;
// About 4,000 characters a side between the first difference and the last.
constexpr std::size_t kMostCost = 1 << 24;

bool IsSmallEnough(const KVD_DOC& document, tokendiff::Range lines) {
    std::size_t tokens = 0;
    for (std::size_t line = lines.start; line < lines.End() && tokens <= kMostTokens; ++line) {
        tokens += document.Text(line).size() + 2;
    }
    return tokens <= kMostTokens;
}

std::vector<Token> Characters(const KVD_DOC& document, tokendiff::Range lines, std::uint32_t flags) {
    std::vector<Token> tokens;
    for (std::size_t line = lines.start; line < lines.End(); ++line) {
        const std::u16string_view text = document.Text(line);
        tokens.push_back(kLineStart);
        for (std::size_t unit = 0; unit < text.size(); ++unit) {
            if (CharacterLength(text, unit) > 1) {
                tokens.push_back(QChar::surrogateToUcs4(text[unit], text[unit + 1]));
                ++unit;
            } else {
                tokens.push_back(flags & kIgnoreCase ? FoldCase(text[unit]) : text[unit]);
            }
        }
        tokens.push_back(kLineEnd);
    }
    return tokens;
}

// Joins two changes that only a few common characters of one line keep apart.
std::vector<Hunk> Simplify(const std::vector<Hunk>& runs, int count, Tokens center, std::uint32_t longest) {
    // A run at the start of any document stays, like the first and the last of the list.
    const auto isAbsorbed = [&](const Hunk& run) {
        return run.kind == HunkKind::Common && run.ranges[0].length <= longest &&
               std::ranges::none_of(std::span(run.ranges).first(count), [](auto range) { return range.start == 0; }) &&
               std::ranges::max(center.subspan(run.ranges[0].start, run.ranges[0].length)) < kLineStart;
    };
    std::vector<Hunk> result;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (result.empty() || i + 1 == runs.size() || !isAbsorbed(runs[i])) {
            result.push_back(runs[i]);
            continue;
        }
        Hunk& joined = result.back();
        const Hunk& next = runs[++i];
        if (joined.kind != next.kind) joined.kind = HunkKind::Conflict;
        for (int d = 0; d < kMostDocuments; ++d)
            joined.ranges[d].length = next.ranges[d].End() - joined.ranges[d].start;
    }
    return result;
}

std::vector<InlineRun> PlaceRuns(const std::vector<Hunk>& runs, int document, Tokens tokens, std::uint32_t firstLine) {
    std::vector<InlineRun> placed;
    TextPosition at{.line = firstLine};
    for (const Hunk& run : runs) {
        const tokendiff::Range range = run.ranges[document];
        if (range.length > 0) placed.push_back({at, RunCode(run, document)});
        for (const Token token : tokens.subspan(range.start, range.length)) {
            if (token == kLineEnd) {
                at = {.line = at.line + 1};
            } else {
                at.offset += token != kLineStart && QChar::requiresSurrogates(token) ? 2 : 1;
            }
        }
    }
    return placed;
}

}  // namespace

std::optional<InlineRuns> CompareInline(std::span<const KVD_DOC> documents, const Hunk& block, CompareOptions options,
                                        std::size_t& budget) {
    const int count = documents.size();
    std::array<std::vector<Token>, kMostDocuments> characters;
    std::array<Tokens, kMostDocuments> tokens;
    for (int d = 0; d < count; ++d) {
        if (!IsSmallEnough(documents[d], block.ranges[d])) return InlineRuns();
        tokens[d] = characters[d] = Characters(documents[d], block.ranges[d], options.flags);
    }
    const std::size_t cost = tokendiff::WorstCost(std::span(tokens).first(count));
    if (cost > kMostCost) return InlineRuns();
    if (cost > budget) return std::nullopt;
    budget -= cost;

    const std::vector<Hunk> runs = Simplify(
        count == 2 ? tokendiff::Compare(tokens[0], tokens[1]) : tokendiff::Compare(tokens[0], tokens[1], tokens[2]),
        count, tokens[0], options.simplify);
    InlineRuns result;
    for (int d = 0; d < count; ++d) {
        if (BlockCode(block, d, count) != kSideAsCenter)
            result[d] = PlaceRuns(runs, d, tokens[d], block.ranges[d].start);
    }
    return result;
}

}  // namespace kvd
