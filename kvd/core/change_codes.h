#pragma once

#include <cstdint>

// The values that the engine's call interface takes and hands out.
namespace kvd {

// Compare flags.
inline constexpr std::uint32_t kIgnoreWhitespace = 0x0001;
inline constexpr std::uint32_t kIgnoreCase = 0x0002;
inline constexpr std::uint32_t kAnyLineEnd = 0x0010;  // Otherwise only CR LF ends a line. Matters only when loading.
inline constexpr std::uint32_t kFolderFilesAsText = 0x0100;
inline constexpr std::uint32_t kInlineChanges = 0x1000;

// A change code says how a document sees a block, or a run within a line. It is one origin and one presence, with
// the conflict bits where they apply. Common text has no origin.
using ChangeCode = std::uint32_t;

// Origins. Each has the bit kInBlock.
inline constexpr ChangeCode kOriginMask = 0xFF000000;
inline constexpr ChangeCode kInBlock = 0x20000000;
inline constexpr ChangeCode kTwoWay = 0x20000000;
inline constexpr ChangeCode kCenterByRight = 0x22000000;
inline constexpr ChangeCode kCenterByLeft = 0x24000000;
inline constexpr ChangeCode kCenterByBoth = 0x26000000;
inline constexpr ChangeCode kSide = 0x28000000;
inline constexpr ChangeCode kInline = 0x60000000;  // Never on a block mark.

inline constexpr ChangeCode kConflict = 0x00800000;
inline constexpr ChangeCode kRightEmpty = 0x00400000;
inline constexpr ChangeCode kLeftEmpty = 0x00200000;

// Presences. The center of a conflict in which one side has no lines is both kChanged and kAbsent.
inline constexpr ChangeCode kPresenceMask = 0xFF;
inline constexpr ChangeCode kSame = 0x01;
inline constexpr ChangeCode kBystander = 0x02;  // A run in which only the other side differs from the center.
inline constexpr ChangeCode kChanged = 0x20;
inline constexpr ChangeCode kAbsent = 0x40;
inline constexpr ChangeCode kOnlyHere = 0x80;

inline constexpr ChangeCode kCommonText = kSame;
inline constexpr ChangeCode kSideAsCenter = kSide | kSame;

// A document is a row of blocks, common ones included, and then EndOfDocument (code 0, id 0). A block is BlockBegin,
// its lines, BlockEnd. A line is LineStart, its TextRuns (none when it is empty), EndOfLine.
enum class FragmentKind : std::uint32_t { EndOfDocument, TextRun, EndOfLine, LineStart, BlockBegin, BlockEnd };

// The `which` of kvd_kvd_get_count. Each counts blocks.
enum Count : int { kAdditions, kDeletions, kChanges, kConflicts, kCountKinds };

// The `where` of kvd_kvd_insert_change.
enum Where : int { kBefore, kAfter };

// Indexes the counters of kvd_kvd_auto_merge.
enum MergeCounter : int {
    kLeftInsertions,
    kRightInsertions,
    kBothInsertions,
    kLeftDeletions,
    kRightDeletions,
    kBothDeletions,
    kLeftChanges,
    kRightChanges,
    kBothChanges,
    kMergeConflicts,
    kMergeCounters,
};

enum class FolderStatus : std::int32_t {
    Error = -1,  // A file or a sub-folder cannot be read, or links lead round in a circle.
    Identical,
    Different,
    RightOnly,
    LeftOnly,
    FileAndFolder,
    Folders,
};

// Status codes of error objects. A file that cannot be opened or read gives the system's error number instead.
inline constexpr int kGeneralError = 20014;
inline constexpr int kUndecodable = 70012;
inline constexpr int kIncompleteText = 70013;
inline constexpr int kUnknownEncoding = 70015;

}  // namespace kvd
