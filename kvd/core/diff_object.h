#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kvd/core/compare/comparison.h"
#include "kvd/core/document.h"
#include "kvd/core/handle.h"
#include "kvd/core/history.h"
#include "kvd/core/kvdcore.h"
#include "kvd/core/text/columns.h"
#include "kvd/core/text/line_store.h"
#include "kvd/core/text/line_tokens.h"

// Two or three documents, their comparison and their edits. Document indexes are the caller's to check; anything else
// that is wrong throws a Failure.
struct KVD_KVD : kvd::KVD_BASE {
public:
    static constexpr std::uint32_t kMagic = 0x12344321;
    using MergeCounters = std::array<std::uint32_t, kvd::kMergeCounters>;

    KVD_KVD(std::span<const std::string_view> paths, kvd::CompareOptions options);
    KVD_KVD(const KVD_KVD&) = delete;
    KVD_KVD& operator=(const KVD_KVD&) = delete;

    int DocumentCount() const { return documents_.size(); }
    const kvd::KVD_DOC& Document(int index) const { return documents_[index]; }
    const kvd::Comparison& Comparison() const { return *comparison_; }
    const kvd::KVD_HISTORY& History() const { return history_; }
    kvd::Columns& Columns() { return columns_; }
    // A callback is running, so the object must stay as it is.
    bool IsCallingBack() const { return callbackDepth_ > 0; }

    void AddChangeCallback(kvd::DocumentCallback callback, void* context);
    void AddModifiedCallback(kvd::DocumentCallback callback, void* context);
    void Walk(int document, std::optional<kvd::Place> from, kvd::EnumCallback callback, void* context);

    void Recompute(std::uint32_t newFlags);
    void InsertChange(int source, int target, std::uint32_t blockId, bool after);
    void ReplaceChange(int source, int target, std::uint32_t blockId);
    void DeleteChange(int document, std::uint32_t blockId);
    void Undo();
    void Redo();
    bool CanAutoMerge() const;
    MergeCounters AutoMerge();
    void Save(int document, std::string_view path);

private:
    struct Listener {
        kvd::DocumentCallback callback;
        void* context;
    };
    using Listeners = std::vector<Listener>;
    using ModifiedStates = std::array<bool, kvd::kMostDocuments>;

    static void Add(Listeners& listeners, Listener listener);
    void Notify(const Listeners& listeners, int document);

    void Compute();
    // Edits, undo and redo leave out the compute's result.
    std::exception_ptr ComputeAndNotify();
    const tokendiff::Hunk& HunkOf(std::uint32_t blockId) const;
    std::vector<kvd::LineRef> LinesOf(const tokendiff::Hunk& hunk, int document) const;
    kvd::Splice Replacement(const tokendiff::Hunk& hunk, int source, int target) const;
    // An edit without splices is not recorded, but is told to the callbacks like any other.
    void Perform(kvd::Edit edit);
    ModifiedStates NoteModified() const;
    void FinishStep(const ModifiedStates& before);

    std::uint32_t simplify_;
    kvd::LineStore store_;
    kvd::Columns columns_{store_};
    std::vector<kvd::KVD_DOC> documents_;
    std::optional<kvd::LineTokens> tokens_;
    std::optional<kvd::Comparison> comparison_;
    kvd::KVD_HISTORY history_;
    Listeners changeListeners_;
    Listeners modifiedListeners_;
    int callbackDepth_ = 0;
};
