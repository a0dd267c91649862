#include "kvd/core/diff_object.h"

#include <algorithm>
#include <string>

#include <QScopedValueRollback>

#include "kvd/core/compare/fragment_walk.h"
#include "kvd/core/compare/labels.h"
#include "kvd/core/failure.h"

using namespace kvd;
using tokendiff::Hunk;
using tokendiff::HunkKind;

namespace {

constexpr const char* kSource = "kvd_kvd2";
constexpr int kCenter = SVN_KVD_DOC_NDX_ORIGINAL;

MergeCounter MergeCounterOf(const Hunk& hunk) {
    if (hunk.kind == HunkKind::Conflict) return kMergeConflicts;
    // The rows are in the order of Count.
    constexpr MergeCounter kCounters[][3] = {
        {kLeftInsertions, kRightInsertions, kBothInsertions},
        {kLeftDeletions, kRightDeletions, kBothDeletions},
        {kLeftChanges, kRightChanges, kBothChanges},
    };
    return kCounters[CountOf(hunk)][hunk.kind == HunkKind::BothAlike ? 2 : ChangedSide(hunk) - 1];
}

// One block of everything, which is true of any documents.
Hunk WholeOf(std::span<const KVD_DOC> documents) {
    Hunk whole{documents.size() == 2 ? HunkKind::Modified : HunkKind::Conflict};
    for (std::size_t d = 0; d < documents.size(); ++d) whole.ranges[d].length = documents[d].Lines().size();
    return whole;
}

}  // namespace

KVD_KVD::KVD_KVD(std::span<const std::string_view> paths, CompareOptions options)
    : KVD_BASE{kMagic, options.flags}, simplify_(options.simplify) {
    Require(std::ranges::none_of(paths, &std::string_view::empty), kSource);
    for (TextFile& file : ReadTextFiles(paths)) documents_.emplace_back(store_, std::move(file), flags);
    Compute();
}

void KVD_KVD::AddChangeCallback(DocumentCallback callback, void* context) {
    Add(changeListeners_, {callback, context});
}

void KVD_KVD::AddModifiedCallback(DocumentCallback callback, void* context) {
    Add(modifiedListeners_, {callback, context});
}

void KVD_KVD::Add(Listeners& listeners, Listener listener) {
    Require(listener.callback && listener.context);
    Require(std::ranges::count(listeners, listener.context, &Listener::context) == 0);
    listeners.push_back(listener);
}

// Going by index lets a callback register another.
void KVD_KVD::Notify(const Listeners& listeners, int document) {
    const QScopedValueRollback callingBack(callbackDepth_, callbackDepth_ + 1);
    for (std::size_t i = listeners.size(); i-- > 0;) listeners[i].callback(listeners[i].context, document);
}

void KVD_KVD::Walk(int document, std::optional<Place> from, EnumCallback callback, void* context) {
    Require(callback && from);
    const QScopedValueRollback callingBack(callbackDepth_, callbackDepth_ + 1);
    FragmentWalk(*comparison_, document, callback, context).From(*from);
}

void KVD_KVD::Compute() {
    const std::uint32_t firstId = comparison_ ? comparison_->NextId() : 1;
    const CompareOptions options{flags, simplify_};
    // Should memory run out below, the edited documents can still be shown and saved.
    comparison_.emplace(documents_, std::vector{WholeOf(documents_)}, options, firstId);

    if (!tokens_ || !tokens_->Suits(flags)) tokens_.emplace(store_, flags);
    const auto tokens = [&](int document) { return tokens_->Of(documents_[document].Lines()); };
    std::vector<Hunk> hunks = DocumentCount() == 2 ? tokendiff::Compare(tokens(0), tokens(1))
                                                   : tokendiff::Compare(tokens(0), tokens(1), tokens(2));
    comparison_.emplace(documents_, std::move(hunks), options, firstId);
}

// The callbacks hear of a failed compute too: the one block that then stands for the documents has new ids.
std::exception_ptr KVD_KVD::ComputeAndNotify() {
    std::exception_ptr failure;
    try {
        Compute();
    } catch (...) {
        failure = std::current_exception();
    }
    for (int document = 0; document < DocumentCount(); ++document) Notify(changeListeners_, document);
    return failure;
}

void KVD_KVD::Recompute(std::uint32_t newFlags) {
    flags = newFlags;
    if (const std::exception_ptr failure = ComputeAndNotify()) std::rethrow_exception(failure);
}

const Hunk& KVD_KVD::HunkOf(std::uint32_t blockId) const {
    const std::optional<Place> place = comparison_->FindId(kCenter, blockId);
    Require(place && place->beginMark);
    return comparison_->Hunks()[place->block];
}

std::vector<LineRef> KVD_KVD::LinesOf(const Hunk& hunk, int document) const {
    const auto lines = documents_[document].Lines().subspan(hunk.ranges[document].start, hunk.ranges[document].length);
    return {lines.begin(), lines.end()};
}

Splice KVD_KVD::Replacement(const Hunk& hunk, int source, int target) const {
    return {.at = hunk.ranges[target].start, .removed = LinesOf(hunk, target), .inserted = LinesOf(hunk, source)};
}

void KVD_KVD::Perform(Edit edit) {
    const int document = edit.document;
    if (!edit.splices.empty()) documents_[document].Apply(history_.Push(std::move(edit)).splices);
    ComputeAndNotify();
    Notify(modifiedListeners_, document);
}

void KVD_KVD::InsertChange(int source, int target, std::uint32_t blockId, bool after) {
    const Hunk& hunk = HunkOf(blockId);
    const tokendiff::Range own = hunk.ranges[target];
    Perform({target, {{.at = after ? own.End() : own.start, .inserted = LinesOf(hunk, source)}}});
}

void KVD_KVD::ReplaceChange(int source, int target, std::uint32_t blockId) {
    Perform({target, {Replacement(HunkOf(blockId), source, target)}});
}

void KVD_KVD::DeleteChange(int document, std::uint32_t blockId) {
    const Hunk& hunk = HunkOf(blockId);
    Edit edit{document};
    if (hunk.ranges[document].length > 0) {
        edit.splices.push_back({.at = hunk.ranges[document].start, .removed = LinesOf(hunk, document)});
    }
    Perform(std::move(edit));
}

KVD_KVD::ModifiedStates KVD_KVD::NoteModified() const {
    ModifiedStates states{};
    for (int document = 0; document < DocumentCount(); ++document) states[document] = history_.IsModified(document);
    return states;
}

void KVD_KVD::FinishStep(const ModifiedStates& before) {
    const ModifiedStates after = NoteModified();
    ComputeAndNotify();
    for (int document = 0; document < DocumentCount(); ++document) {
        if (after[document] != before[document]) Notify(modifiedListeners_, document);
    }
}

void KVD_KVD::Undo() {
    const ModifiedStates before = NoteModified();
    if (history_.CanUndo()) {
        const Edit& edit = history_.StepBack();
        documents_[edit.document].Revert(edit.splices);
    }
    FinishStep(before);
}

void KVD_KVD::Redo() {
    const ModifiedStates before = NoteModified();
    if (history_.CanRedo()) {
        const Edit& edit = history_.StepForward();
        documents_[edit.document].Apply(edit.splices);
    }
    FinishStep(before);
}

bool KVD_KVD::CanAutoMerge() const {
    return DocumentCount() == kMostDocuments && !history_.HoldsAutomaticMerge();
}

KVD_KVD::MergeCounters KVD_KVD::AutoMerge() {
    Require(DocumentCount() == kMostDocuments, kSource);
    MergeCounters counters{};
    Edit merge{.document = kCenter, .automaticMerge = true};
    for (const Hunk& hunk : comparison_->Hunks()) {
        if (hunk.kind == HunkKind::Common) continue;
        ++counters[MergeCounterOf(hunk)];
        if (hunk.kind != HunkKind::Conflict) merge.splices.push_back(Replacement(hunk, ChangedSide(hunk), kCenter));
    }
    Perform(std::move(merge));
    return counters;
}

void KVD_KVD::Save(int document, std::string_view path) {
    Require(!path.empty());
    documents_[document].Save(std::string(path));
    history_.MarkSaved(document);
    Notify(modifiedListeners_, document);
}
