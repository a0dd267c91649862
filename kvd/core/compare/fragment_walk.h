#pragma once

#include <cstdint>
#include <span>

#include "kvd/core/compare/comparison.h"
#include "kvd/core/kvdcore.h"

namespace kvd {

// Makes up one document's fragments from a comparison, and hands them to a callback until that stops it.
class FragmentWalk {
public:
    FragmentWalk(Comparison& comparison, int document, EnumCallback callback, void* context);

    void From(Place place);

private:
    // These return whether to go on.
    bool WalkBlock(Place place);
    bool WalkLine(std::size_t block, TextPosition from, std::span<const InlineRun> runs);
    bool Report(FragmentKind kind, ChangeCode code, std::uint32_t id, std::uint32_t length = 0,
                const char16_t* text = nullptr) const;

    tokendiff::Range UnitsToReport(TextPosition from) const;

    Comparison& comparison_;
    int index_;
    const KVD_DOC& document_;
    EnumCallback callback_;
    void* context_;
    std::size_t budget_ = kInlineBudget;
    bool runsPending_ = false;
};

}  // namespace kvd
