#pragma once

#include <svn_error.h>

#include <cstdint>
#include <memory>

#include "kvd/core/change_codes.h"

// The diff engine's call interface, for one thread.
//
// Every operation returns null, or an error object that the caller frees: hand it to a kvd::Error. A null or foreign
// handle, a bad document index and a missing out pointer give kvd::kGeneralError, "Invalid argument", and change
// nothing. Pathnames and names are UTF-8. Lines count from 1; units (of UTF-16) and display columns from 0.
//
// Every comparison gives all fragments new ids, so an id is good until the next change callback. Text pointers are not
// zero-terminated and are good as long as the handle. No query costs more than the logarithm of the document's size
// plus what it hands out, unless it says so.

struct KVD_KVD;
struct KVD_FOLDERDIFF;

// Two-way: 0 is the left document and 1 the right. Three-way: 0 is the center, 1 the left and 2 the right.
inline constexpr int SVN_KVD_DOC_NDX_UNSPECIFIED = -1;
inline constexpr int SVN_KVD_DOC_NDX_ORIGINAL = 0;
inline constexpr int SVN_KVD_DOC_NDX_MODIFIED = 1;
inline constexpr int SVN_KVD_DOC_NDX_LATEST = 2;

namespace kvd {

struct ClearError {
    void operator()(svn_error_t* error) const { svn_error_clear(error); }
};
// `apr_err` is the status code and `message` the text.
using Error = std::unique_ptr<svn_error_t, ClearError>;

// Returns nonzero to go on. `length` is a text run's units, 1 for a line start or an end of line, and 0 otherwise;
// only a text run has `text`. It may query the object, but not edit or destroy it.
using EnumCallback = int (*)(void* context, FragmentKind kind, ChangeCode code, std::uint32_t id, std::uint32_t length,
                             const char16_t* text);
// It may query the object, but not edit or destroy it.
using DocumentCallback = void (*)(void* context, int document);

// One document's view of a block. Its index and its ids are the same in every document.
struct Block {
    std::uint32_t beginId = 0;
    std::uint32_t endId = 0;
    ChangeCode code = 0;
    std::uint32_t firstLine = 0;
    std::uint32_t endLine = 0;  // The first line after the block: `firstLine` again when it has no lines here.
};

}  // namespace kvd

// Calls nest: the engine lives from the first initialize to the last terminate.
[[nodiscard]] svn_error_t* kvdcore_initialize();
[[nodiscard]] svn_error_t* kvdcore_terminate();
// The encodings that later loads try in turn, separated by blanks, commas, tabs or line ends; "latin1" is added at the
// end. Null or empty means "utf-8,iso-10646-ucs-2". Names beyond the first 1023 bytes are dropped.
[[nodiscard]] svn_error_t* kvdcore_set_encodings(const char* list);

// Loads and compares. Each file is read in the first encoding of the list that converts it whole; UTF-16 takes only a
// file that begins with its byte-order mark. The files that an 8-bit encoding takes are all read in the first 8-bit
// encoding that converts every one of them. A byte-order mark belongs to the file, not to its text. An empty file
// takes the encoding and mark that the others share, or else the first encoding that holds their text. A file that
// holds a null byte and is not read as UTF-16 is binary: then all the files are read in the first encoding that
// converts each of them, and lines are equal only where their units and line ends are. `simplify` is the longest common
// run, in characters, that an intra-line change absorbs. After a failure the handle is null; kvd::kUndecodable and
// kvd::kUnknownEncoding call for other encodings.
[[nodiscard]] svn_error_t* kvd_kvd_create2(KVD_KVD** handle, const char* left, const char* right, std::uint32_t flags,
                                           std::uint32_t simplify);
[[nodiscard]] svn_error_t* kvd_kvd_create3(KVD_KVD** handle, const char* center, const char* left, const char* right,
                                           std::uint32_t flags, std::uint32_t simplify);
[[nodiscard]] svn_error_t* kvd_kvd_destroy(KVD_KVD* handle);
[[nodiscard]] svn_error_t* kvd_kvd_recompute(KVD_KVD* handle, std::uint32_t flags);

// Change callbacks are called for every document after every edit, undo, redo, automatic merge and recompute.
// Modified callbacks follow, for a document that was edited or saved, or whose modified state an undo or redo flipped.
// The latest is called first. A null or already registered context is refused, and none is ever removed.
[[nodiscard]] svn_error_t* kvd_kvd_add_change_callback(KVD_KVD* handle, kvd::DocumentCallback callback, void* context);
[[nodiscard]] svn_error_t* kvd_kvd_add_modified_callback(KVD_KVD* handle, kvd::DocumentCallback callback,
                                                         void* context);

// `which` is a kvd::Count.
[[nodiscard]] svn_error_t* kvd_kvd_get_count(KVD_KVD* handle, int which, std::uint32_t* count);
// These two allow a null out pointer. A tab reaches to the next multiple of the tab width, and every other unit is one
// column. The longest line is looked for anew at each call.
[[nodiscard]] svn_error_t* kvd_kvd_get_line_count(KVD_KVD* handle, int document, std::uint32_t* count);
[[nodiscard]] svn_error_t* kvd_kvd_get_longest_line(KVD_KVD* handle, int document, std::uint32_t tabWidth,
                                                    std::uint32_t* width);

// A whole line without its terminator: the cheap way to copy text and to hit-test. The line must exist.
[[nodiscard]] svn_error_t* kvd_kvd_get_line_text(KVD_KVD* handle, int document, std::uint32_t line,
                                                 const char16_t** text, std::uint32_t* length);

// The blocks in order, common ones included: all that a gutter or an overview needs, without a walk over the lines.
[[nodiscard]] svn_error_t* kvd_kvd_get_block_count(KVD_KVD* handle, std::uint32_t* count);
[[nodiscard]] svn_error_t* kvd_kvd_get_block(KVD_KVD* handle, int document, std::uint32_t index, kvd::Block* block);

// The ids of a line's start and of the marks round it. Lines that show the same text in several documents share their
// id. Line count + 1 is found too, as the marks that follow the last line; what is not found gives zeros.
[[nodiscard]] svn_error_t* kvd_kvd_get_line_marks(KVD_KVD* handle, int document, std::uint32_t line,
                                                  std::uint32_t* lineId, std::uint32_t* beginId, std::uint32_t* endId,
                                                  bool* found);
// A block's end mark counts as on the line after the block.
[[nodiscard]] svn_error_t* kvd_kvd_get_line_of_id(KVD_KVD* handle, int document, std::uint32_t id, std::uint32_t* line,
                                                  bool* found);
// The id and the code of the begin mark at or before a fragment.
[[nodiscard]] svn_error_t* kvd_kvd_get_block_of_id(KVD_KVD* handle, int document, std::uint32_t id,
                                                   std::uint32_t* blockId, kvd::ChangeCode* code, bool* found);

// Walks to the end of the document, or until the callback stops it. A walk from a line begins with the marks between
// that line and the one before; line count + 1 is a valid start, and anything beyond it, like an unknown id, is not.
// A block's intra-line changes are worked out when a walk first reaches its lines. A block that is too large for that,
// or that a walk reaches after too much such work, shows its block code.
[[nodiscard]] svn_error_t* kvd_kvd_enum_from_line(KVD_KVD* handle, int document, kvd::EnumCallback callback,
                                                  std::uint32_t line, void* context);
[[nodiscard]] svn_error_t* kvd_kvd_enum_from_id(KVD_KVD* handle, int document, kvd::EnumCallback callback,
                                                std::uint32_t id, void* context);
// Whether the last walk of the document showed a block without its intra-line changes for want of time. A later walk
// over the same lines goes on with the work, so a view that reads again until this is false gets them all.
[[nodiscard]] svn_error_t* kvd_kvd_get_runs_pending(KVD_KVD* handle, int document, bool* pending);

// Each edit is one undo step, and compares again. `blockId` is the id of a begin mark, and `where` a kvd::Where: the
// source's lines go before or after the target's own. Source and target must differ.
[[nodiscard]] svn_error_t* kvd_kvd_insert_change(KVD_KVD* handle, int source, int target, std::uint32_t blockId,
                                                 int where);
[[nodiscard]] svn_error_t* kvd_kvd_replace_change(KVD_KVD* handle, int source, int target, std::uint32_t blockId);
[[nodiscard]] svn_error_t* kvd_kvd_delete_change(KVD_KVD* handle, int document, std::uint32_t blockId);

[[nodiscard]] svn_error_t* kvd_kvd_can_undo(KVD_KVD* handle, bool* can);
[[nodiscard]] svn_error_t* kvd_kvd_can_redo(KVD_KVD* handle, bool* can);
[[nodiscard]] svn_error_t* kvd_kvd_undo(KVD_KVD* handle);
[[nodiscard]] svn_error_t* kvd_kvd_redo(KVD_KVD* handle);

// True for a three-way object unless an automatic merge is in effect.
[[nodiscard]] svn_error_t* kvd_kvd_can_auto_merge(KVD_KVD* handle, bool* can);
// Applies every change that is no conflict to the center, as one undo step. `counters` is null or has room for
// kvd::kMergeCounters values. A two-way object refuses.
[[nodiscard]] svn_error_t* kvd_kvd_auto_merge(KVD_KVD* handle, std::uint32_t* counters);

[[nodiscard]] svn_error_t* kvd_kvd_is_modified(KVD_KVD* handle, int document, bool* modified);
// Writes in the encoding that the document was loaded in, with CR LF after each line; U+0000, U+2028 and U+2029 stay.
// A document that was read with a byte-order mark, or is UTF-16, is saved with one, unless it has no lines. Where the
// encoding lacks a character, the error's child names it and its line.
// Where a file of the comparison is binary, every line keeps its own line end, as the comparison took it. After
// "Cannot write file" the target is as it was. A read-only file is not replaced.
[[nodiscard]] svn_error_t* kvd_kvd_save(KVD_KVD* handle, int document, const char* pathname);

// Compares two trees. The lists name the file suffixes and the folders to leave out, and may be null or empty. A
// top-level folder that cannot be read gives "Directory Error". Two paths of one file, or of one folder, are identical
// without being read or walked.
[[nodiscard]] svn_error_t* kvd_folderdiff_create(KVD_FOLDERDIFF** handle, const char* left, const char* right,
                                                 const char* suffixes, const char* directories, std::uint32_t flags);
[[nodiscard]] svn_error_t* kvd_folderdiff_destroy(KVD_FOLDERDIFF* handle);
// Compares again when a list differs from the last. A pair of files whose sizes, modification and change times stand
// keeps its status unread. After a failure there are no entries.
[[nodiscard]] svn_error_t* kvd_folderdiff_refilter(KVD_FOLDERDIFF* handle, const char* suffixes,
                                                   const char* directories);
[[nodiscard]] svn_error_t* kvd_folderdiff_get_count(KVD_FOLDERDIFF* handle, std::uint32_t* count);
// Entries are sorted ignoring case, and a pair of folders is followed by its contents. Names are the disk's bytes,
// UTF-8 or not, relative to the two trees; they end in '/' for a folder, are empty for a missing side, and are good
// until the next refilter.
[[nodiscard]] svn_error_t* kvd_folderdiff_get_entry(KVD_FOLDERDIFF* handle, std::uint32_t index, const char** leftName,
                                                    const char** rightName, kvd::FolderStatus* status);
