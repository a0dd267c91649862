#include <algorithm>
#include <initializer_list>
#include <optional>

#include "kvd/core/diff_object.h"
#include "kvd/core/handle.h"
#include "kvd/core/kvdcore.h"

using namespace kvd;

namespace {

constexpr const char* kSource = "libkvdcore_kvd";

svn_error_t* Create(KVD_KVD** handle, std::initializer_list<std::string_view> paths, CompareOptions options) {
    const auto create = [&] {
        Require(handle);
        *handle = nullptr;
        *handle = new KVD_KVD(paths, options);
    };
    return Call(kSource, create, "Cannot allocate KVD_KVD");
}

// Runs an operation once the handle and the document indexes have proved valid.
template <typename Operation>
svn_error_t* Query(KVD_KVD* handle, std::initializer_list<int> documents, Operation operation) {
    return Call(kSource, [&] {
        const int count = Checked(handle).DocumentCount();
        Require(std::ranges::all_of(documents, [&](int document) { return document >= 0 && document < count; }));
        operation();
    });
}

template <typename Value, typename Getter>
svn_error_t* Get(KVD_KVD* handle, std::initializer_list<int> documents, Value* out, Getter get) {
    return Query(handle, documents, [&] {
        Require(out);
        *out = get();
    });
}

template <typename Operation>
svn_error_t* Change(KVD_KVD* handle, std::initializer_list<int> documents, Operation operation) {
    return Query(handle, documents, [&] {
        Require(!handle->IsCallingBack() && std::ranges::adjacent_find(documents) == documents.end());
        operation();
    });
}

// Line 0 wraps round to a line that no document has.
std::optional<Place> FindLine(const KVD_KVD& diff, int document, std::uint32_t line) {
    return diff.Comparison().FindLine(document, line - 1);
}

std::size_t ExistingLine(const KVD_KVD& diff, int document, std::uint32_t line) {
    Require(line >= 1 && line <= diff.Document(document).Lines().size());
    return line - 1;
}

}  // namespace

svn_error_t* kvd_kvd_create2(KVD_KVD** handle, const char* left, const char* right, std::uint32_t flags,
                             std::uint32_t simplify) {
    return Create(handle, {OrEmpty(left), OrEmpty(right)}, {flags, simplify});
}

svn_error_t* kvd_kvd_create3(KVD_KVD** handle, const char* center, const char* left, const char* right,
                             std::uint32_t flags, std::uint32_t simplify) {
    return Create(handle, {OrEmpty(center), OrEmpty(left), OrEmpty(right)}, {flags, simplify});
}

svn_error_t* kvd_kvd_destroy(KVD_KVD* handle) {
    return Change(handle, {}, [&] { delete handle; });
}

svn_error_t* kvd_kvd_recompute(KVD_KVD* handle, std::uint32_t flags) {
    return Change(handle, {}, [&] { handle->Recompute(flags); });
}

svn_error_t* kvd_kvd_add_change_callback(KVD_KVD* handle, DocumentCallback callback, void* context) {
    return Query(handle, {}, [&] { handle->AddChangeCallback(callback, context); });
}

svn_error_t* kvd_kvd_add_modified_callback(KVD_KVD* handle, DocumentCallback callback, void* context) {
    return Query(handle, {}, [&] { handle->AddModifiedCallback(callback, context); });
}

svn_error_t* kvd_kvd_get_count(KVD_KVD* handle, int which, std::uint32_t* count) {
    return Get(handle, {}, count, [&] {
        Require(which >= 0 && which < kCountKinds);
        return handle->Comparison().GetCount(Count(which));
    });
}

svn_error_t* kvd_kvd_get_line_count(KVD_KVD* handle, int document, std::uint32_t* count) {
    return Query(handle, {document}, [&] {
        if (count) *count = handle->Document(document).Lines().size();
    });
}

svn_error_t* kvd_kvd_get_longest_line(KVD_KVD* handle, int document, std::uint32_t tabWidth, std::uint32_t* width) {
    return Query(handle, {document}, [&] {
        Require(tabWidth > 0);
        if (width) *width = handle->Columns().LongestLine(handle->Document(document).Lines(), tabWidth);
    });
}

svn_error_t* kvd_kvd_get_line_text(KVD_KVD* handle, int document, std::uint32_t line, const char16_t** text,
                                   std::uint32_t* length) {
    return Query(handle, {document}, [&] {
        Require(text && length);
        const std::u16string_view view = handle->Document(document).Text(ExistingLine(*handle, document, line));
        *text = view.data();
        *length = view.size();
    });
}

svn_error_t* kvd_kvd_get_block_count(KVD_KVD* handle, std::uint32_t* count) {
    return Get(handle, {}, count, [&] { return handle->Comparison().Hunks().size(); });
}

svn_error_t* kvd_kvd_get_block(KVD_KVD* handle, int document, std::uint32_t index, Block* block) {
    return Get(handle, {document}, block, [&] {
        Require(index < handle->Comparison().Hunks().size());
        return handle->Comparison().GetBlock(document, index);
    });
}

svn_error_t* kvd_kvd_get_line_marks(KVD_KVD* handle, int document, std::uint32_t line, std::uint32_t* lineId,
                                    std::uint32_t* beginId, std::uint32_t* endId, bool* found) {
    return Query(handle, {document}, [&] {
        Require(lineId && beginId && endId && found);
        const Comparison& comparison = handle->Comparison();
        const std::optional<Place> place = FindLine(*handle, document, line);
        Block block;
        *lineId = 0;
        if (place && line <= handle->Document(document).Lines().size()) {
            const std::size_t index = comparison.BlockOfLine(document, line - 1);
            block = comparison.GetBlock(document, index);
            *lineId = comparison.IdOf(document, index, line - 1, FragmentKind::LineStart);
        } else if (place) {
            block = comparison.GetBlock(document, place->block);
            *lineId = place->beginMark ? block.beginId : block.endId;
        }
        *beginId = block.beginId;
        *endId = block.endId;
        *found = place.has_value();
    });
}

svn_error_t* kvd_kvd_get_line_of_id(KVD_KVD* handle, int document, std::uint32_t id, std::uint32_t* line, bool* found) {
    return Query(handle, {document}, [&] {
        Require(line && found);
        const std::optional<Place> place = handle->Comparison().FindId(document, id);
        *line = place ? place->position.line + 1 : 0;
        *found = place.has_value();
    });
}

svn_error_t* kvd_kvd_get_block_of_id(KVD_KVD* handle, int document, std::uint32_t id, std::uint32_t* blockId,
                                     ChangeCode* code, bool* found) {
    return Query(handle, {document}, [&] {
        Require(blockId && code && found);
        const Comparison& comparison = handle->Comparison();
        const std::optional<Place> place = comparison.FindId(document, id);
        // The end of the document lies after the last block's begin mark.
        const std::size_t lastBlock = std::max<std::size_t>(comparison.Hunks().size(), 1) - 1;
        const Block block = place ? comparison.GetBlock(document, std::min(place->block, lastBlock)) : Block();
        *blockId = block.beginId;
        *code = block.code;
        *found = place.has_value();
    });
}

svn_error_t* kvd_kvd_enum_from_line(KVD_KVD* handle, int document, EnumCallback callback, std::uint32_t line,
                                    void* context) {
    return Query(handle, {document},
                 [&] { handle->Walk(document, FindLine(*handle, document, line), callback, context); });
}

svn_error_t* kvd_kvd_enum_from_id(KVD_KVD* handle, int document, EnumCallback callback, std::uint32_t id,
                                  void* context) {
    return Query(handle, {document},
                 [&] { handle->Walk(document, handle->Comparison().FindId(document, id), callback, context); });
}

svn_error_t* kvd_kvd_get_runs_pending(KVD_KVD* handle, int document, bool* pending) {
    return Get(handle, {document}, pending, [&] { return handle->Comparison().RunsPending(document); });
}

svn_error_t* kvd_kvd_insert_change(KVD_KVD* handle, int source, int target, std::uint32_t blockId, int where) {
    return Change(handle, {source, target}, [&] { handle->InsertChange(source, target, blockId, where == kAfter); });
}

svn_error_t* kvd_kvd_replace_change(KVD_KVD* handle, int source, int target, std::uint32_t blockId) {
    return Change(handle, {source, target}, [&] { handle->ReplaceChange(source, target, blockId); });
}

svn_error_t* kvd_kvd_delete_change(KVD_KVD* handle, int document, std::uint32_t blockId) {
    return Change(handle, {document}, [&] { handle->DeleteChange(document, blockId); });
}

svn_error_t* kvd_kvd_can_undo(KVD_KVD* handle, bool* can) {
    return Get(handle, {}, can, [&] { return handle->History().CanUndo(); });
}

svn_error_t* kvd_kvd_can_redo(KVD_KVD* handle, bool* can) {
    return Get(handle, {}, can, [&] { return handle->History().CanRedo(); });
}

svn_error_t* kvd_kvd_undo(KVD_KVD* handle) {
    return Change(handle, {}, [&] { handle->Undo(); });
}

svn_error_t* kvd_kvd_redo(KVD_KVD* handle) {
    return Change(handle, {}, [&] { handle->Redo(); });
}

svn_error_t* kvd_kvd_can_auto_merge(KVD_KVD* handle, bool* can) {
    return Get(handle, {}, can, [&] { return handle->CanAutoMerge(); });
}

svn_error_t* kvd_kvd_auto_merge(KVD_KVD* handle, std::uint32_t* counters) {
    return Change(handle, {}, [&] {
        const KVD_KVD::MergeCounters counted = handle->AutoMerge();
        if (counters) std::ranges::copy(counted, counters);
    });
}

svn_error_t* kvd_kvd_is_modified(KVD_KVD* handle, int document, bool* modified) {
    return Get(handle, {document}, modified, [&] { return handle->History().IsModified(document); });
}

svn_error_t* kvd_kvd_save(KVD_KVD* handle, int document, const char* pathname) {
    return Query(handle, {document}, [&] { handle->Save(document, OrEmpty(pathname)); });
}
