#include "kvd/core/compare/labels.h"

#include "kvd/core/kvdcore.h"

namespace kvd {
namespace {

using tokendiff::Hunk;
using tokendiff::HunkKind;

constexpr int kCenter = SVN_KVD_DOC_NDX_ORIGINAL;
constexpr int kLeft = SVN_KVD_DOC_NDX_MODIFIED;
constexpr int kRight = SVN_KVD_DOC_NDX_LATEST;

bool IsEmpty(const Hunk& hunk, int document) {
    return hunk.ranges[document].length == 0;
}

bool IsUnchangedSide(const Hunk& hunk, int document) {
    return document != kCenter && FirstAlike(hunk, document) == kCenter;
}

// A side is held against the center, and the center against the side that changed.
ChangeCode Presence(const Hunk& hunk, int document) {
    if (IsEmpty(hunk, document)) return kAbsent;
    return IsEmpty(hunk, document == kCenter ? ChangedSide(hunk) : kCenter) ? kOnlyHere : kChanged;
}

ChangeCode CenterOfConflict(const Hunk& hunk) {
    constexpr ChangeCode kBase = kCenterByBoth | kConflict;
    if (IsEmpty(hunk, kCenter)) return kBase | kAbsent;
    if (IsEmpty(hunk, kLeft)) return kBase | kLeftEmpty | kChanged | kAbsent;
    if (IsEmpty(hunk, kRight)) return kBase | kRightEmpty | kChanged | kAbsent;
    return kBase | kChanged;
}

}  // namespace

int ChangedSide(const Hunk& hunk) {
    return hunk.kind == HunkKind::Modified ? kLeft : kRight;
}

int FirstAlike(const Hunk& hunk, int document) {
    switch (hunk.kind) {
        case HunkKind::Common: return kCenter;
        case HunkKind::Modified: return document == kRight ? kCenter : document;
        case HunkKind::Latest: return document == kLeft ? kCenter : document;
        case HunkKind::BothAlike: return document == kRight ? kLeft : document;
        case HunkKind::Conflict: break;
    }
    return document;
}

Count CountOf(const Hunk& hunk) {
    if (hunk.kind == HunkKind::Conflict) return kConflicts;
    if (IsEmpty(hunk, kCenter)) return kAdditions;
    return IsEmpty(hunk, ChangedSide(hunk)) ? kDeletions : kChanges;
}

ChangeCode BlockCode(const Hunk& hunk, int document, int documentCount) {
    if (hunk.kind == HunkKind::Common) return kCommonText;
    if (documentCount == 2) return kTwoWay | Presence(hunk, document);
    if (IsUnchangedSide(hunk, document)) return kSideAsCenter;

    const bool conflict = hunk.kind == HunkKind::Conflict;
    if (document != kCenter) return kSide | (conflict ? kConflict : 0) | Presence(hunk, document);
    if (conflict) return CenterOfConflict(hunk);
    if (hunk.kind == HunkKind::BothAlike) return kCenterByBoth | Presence(hunk, document);
    return (hunk.kind == HunkKind::Modified ? kCenterByLeft : kCenterByRight) | Presence(hunk, document);
}

ChangeCode RunCode(const Hunk& run, int document) {
    if (run.kind == HunkKind::Common) return kInline | kSame;
    if (run.kind == HunkKind::Conflict) return kInline | (IsEmpty(run, document) ? kAbsent : kConflict | kChanged);
    return kInline | (IsUnchangedSide(run, document) ? kBystander : Presence(run, document));
}

}  // namespace kvd
