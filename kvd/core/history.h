#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kvd/core/document.h"

namespace kvd {

// One undo step.
struct Edit {
    int document = 0;
    std::vector<Splice> splices;
    bool automaticMerge = false;
};

// The edits of one diff object, and where among them each document was last saved.
class KVD_HISTORY {
public:
    // Drops whatever could have been redone.
    const Edit& Push(Edit edit);

    bool CanUndo() const { return cursor_ > 0; }
    bool CanRedo() const { return cursor_ < edits_.size(); }
    // The edit to revert, and the edit to apply again.
    const Edit& StepBack() { return edits_[--cursor_]; }
    const Edit& StepForward() { return edits_[cursor_++]; }

    void MarkSaved(int document) { saved_[document] = cursor_; }
    bool IsModified(int document) const;
    bool HoldsAutomaticMerge() const;

private:
    std::vector<Edit> edits_;
    std::size_t cursor_ = 0;
    // Nothing when the saved state can no longer be reached.
    std::array<std::optional<std::size_t>, kMostDocuments> saved_{0, 0, 0};
};

}  // namespace kvd
