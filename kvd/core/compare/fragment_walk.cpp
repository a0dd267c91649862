#include "kvd/core/compare/fragment_walk.h"

#include <algorithm>

namespace kvd {

using enum FragmentKind;

FragmentWalk::FragmentWalk(Comparison& comparison, int document, EnumCallback callback, void* context)
    : comparison_(comparison),
      index_(document),
      document_(comparison.Documents()[document]),
      callback_(callback),
      context_(context) {}

void FragmentWalk::From(Place place) {
    for (; place.block < comparison_.Hunks().size(); place = {.block = place.block + 1, .beginMark = true}) {
        if (!WalkBlock(place)) break;
    }
    if (place.block == comparison_.Hunks().size()) Report(EndOfDocument, 0, 0);
    comparison_.SetRunsPending(index_, runsPending_);
}

bool FragmentWalk::WalkBlock(Place place) {
    const Block block = comparison_.GetBlock(index_, place.block);
    if (place.beginMark && !Report(BlockBegin, block.code, block.beginId)) return false;

    TextPosition at = place.beginMark ? TextPosition{block.firstLine - 1} : place.position;
    const std::uint32_t end = block.endLine - 1;
    if (at.line < end) {
        const InlineRun whole{.code = block.code};
        std::span<const InlineRun> runs;
        if (const auto known = comparison_.Runs(index_, place.block, budget_)) {
            runs = *known;
        } else {
            runsPending_ = true;
        }
        if (runs.empty()) runs = {&whole, 1};
        for (; at.line < end; at = {at.line + 1}) {
            if (!WalkLine(place.block, at, runs)) return false;
        }
    }
    return Report(BlockEnd, block.code, block.endId);
}

bool FragmentWalk::WalkLine(std::size_t block, TextPosition from, std::span<const InlineRun> runs) {
    const std::uint32_t line = from.line;
    const std::u16string_view text = document_.Text(line);
    const auto idOf = [&](FragmentKind kind) { return comparison_.IdOf(index_, block, line, kind); };
    const auto runAt = [&](std::size_t offset) {
        return std::ranges::upper_bound(runs, TextPosition{line, std::uint32_t(offset)}, {}, &InlineRun::start) - 1;
    };

    if (from.offset == 0 && !Report(LineStart, runAt(0)->code, idOf(LineStart), 1)) return false;

    const tokendiff::Range units = UnitsToReport(from);
    std::size_t unit = units.start;
    for (auto run = runAt(unit + 1); unit < units.End(); ++run) {
        const bool endsInLine = run + 1 != runs.end() && run[1].start.line == line;
        const std::size_t end = endsInLine ? std::min<std::size_t>(run[1].start.offset - 1, units.End()) : units.End();
        const std::uint32_t id = run->start > TextPosition{line, 1} ? run->id : idOf(TextRun);
        if (!Report(TextRun, run->code, id, end - unit, &text[unit])) return false;
        unit = end;
    }
    return Report(EndOfLine, runAt(text.size() + 1)->code, idOf(EndOfLine), 1);
}

bool FragmentWalk::Report(FragmentKind kind, ChangeCode code, std::uint32_t id, std::uint32_t length,
                          const char16_t* text) const {
    return callback_(context_, kind, code, id, length, text) != 0;
}

tokendiff::Range FragmentWalk::UnitsToReport(TextPosition from) const {
    const std::size_t first = std::max(from.offset, 1U) - 1;
    return {first, document_.Text(from.line).size() - first};
}

}  // namespace kvd
