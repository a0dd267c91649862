#include "kvd/core/folders/file_pair.h"

#include <apr_file_io.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "kvd/core/document.h"
#include "kvd/core/failure.h"
#include "kvd/core/runtime.h"
#include "kvd/core/text/line_store.h"
#include "kvd/core/text/line_tokens.h"
#include "kvd/core/text/text_file.h"

namespace kvd {
namespace {

using enum FolderStatus;

constexpr apr_off_t kChunk = 64 * 1024;

FolderStatus CompareBytes(const std::array<const char*, 2>& paths, apr_off_t leftSize, apr_off_t rightSize) {
    if (leftSize != rightSize) return Different;
    if (leftSize == 0) return Identical;

    const Pool pool;
    std::array<apr_file_t*, 2> files{};
    for (std::size_t side = 0; side < paths.size(); ++side) {
        if (apr_file_open(&files[side], paths[side], APR_FOPEN_READ, APR_OS_DEFAULT, pool.Get()) != APR_SUCCESS) {
            return Error;
        }
    }
    std::array<std::array<char, kChunk>, 2> chunks;
    for (apr_off_t unread = leftSize; unread > 0; unread -= kChunk) {
        const std::size_t count = std::min(unread, kChunk);
        for (std::size_t side = 0; side < paths.size(); ++side) {
            if (apr_file_read_full(files[side], chunks[side].data(), count, nullptr) != APR_SUCCESS) return Error;
        }
        if (std::memcmp(chunks[0].data(), chunks[1].data(), count) != 0) return Different;
    }
    return Identical;
}

FolderStatus CompareText(const std::string& leftPath, const std::string& rightPath, std::uint32_t flags) {
    try {
        std::vector<TextFile> files = ReadTextFiles(std::array<std::string_view, 2>{leftPath, rightPath});
        LineStore store;
        const KVD_DOC left(store, std::move(files[0]), flags);
        const KVD_DOC right(store, std::move(files[1]), flags);
        const LineTokens tokens(store, flags);
        return tokens.Of(left.Lines()) == tokens.Of(right.Lines()) ? Identical : Different;
    } catch (const Failure&) {
        return Error;
    }
}

}  // namespace

std::optional<FileStamp> StampOf(const std::string& path) {
    const Pool pool;
    apr_finfo_t info;
    constexpr apr_int32_t kWanted = APR_FINFO_SIZE | APR_FINFO_MTIME | APR_FINFO_CTIME | APR_FINFO_IDENT;
    if (apr_stat(&info, path.c_str(), kWanted, pool.Get()) != APR_SUCCESS) return std::nullopt;
    return FileStamp{info.size, info.mtime, info.ctime, static_cast<std::uint64_t>(info.device), info.inode};
}

FolderStatus CompareFiles(const std::string& left, const std::string& right, const std::array<FileStamp, 2>& stamps,
                          std::uint32_t flags) {
    if (stamps[0].IsSameFile(stamps[1])) return Identical;
    return flags & kFolderFilesAsText ? CompareText(left, right, flags)
                                      : CompareBytes({left.c_str(), right.c_str()}, stamps[0].size, stamps[1].size);
}

}  // namespace kvd
