#include "kvd/core/history.h"

#include <algorithm>
#include <span>

namespace kvd {

const Edit& KVD_HISTORY::Push(Edit edit) {
    edits_.resize(cursor_);
    for (std::optional<std::size_t>& saved : saved_) {
        if (saved > cursor_) saved.reset();
    }
    edits_.push_back(std::move(edit));
    return StepForward();
}

bool KVD_HISTORY::IsModified(int document) const {
    const std::optional<std::size_t> saved = saved_[document];
    if (!saved || *saved > cursor_) return true;
    const auto sinceSave = std::span(edits_).first(cursor_).subspan(*saved);
    return std::ranges::any_of(sinceSave, [&](const Edit& edit) { return edit.document == document; });
}

bool KVD_HISTORY::HoldsAutomaticMerge() const {
    return std::ranges::any_of(std::span(edits_).first(cursor_), &Edit::automaticMerge);
}

}  // namespace kvd
