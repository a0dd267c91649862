#include "kvd/core/text/text_file.h"

#include <apr_file_io.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "kvd/core/failure.h"
#include "kvd/core/runtime.h"

namespace kvd {
namespace {

// Lengths within a document are 32-bit.
constexpr apr_off_t kLargestFile = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void Fail(int status, std::string message, std::source_location at = std::source_location::current()) {
    throw Failure{status, std::move(message), "libkvdcore_vtfn_file_line", at};
}

// The file is read rather than mapped: another program cutting it short would end ours with a signal.
QByteArray ReadBytes(const std::string& path) {
    const Pool pool;
    apr_file_t* file = nullptr;
    // Opening without blocking keeps a named pipe from hanging the caller.
    constexpr apr_int32_t kMode = APR_FOPEN_READ | APR_FOPEN_BINARY | APR_FOPEN_NONBLOCK;
    apr_status_t status = apr_file_open(&file, path.c_str(), kMode, APR_OS_DEFAULT, pool.Get());
    if (status != APR_SUCCESS) Fail(status, "svn_io_file_open: can't open `" + path + "'");

    apr_finfo_t info;
    status = apr_file_info_get(&info, APR_FINFO_SIZE | APR_FINFO_TYPE, file);
    if (status != APR_SUCCESS) Fail(status, "Failed to get file info '" + path + "'.");

    QByteArray bytes;
    // A character device reads as empty: version control tools pass /dev/null for a file that does not exist.
    if (info.filetype != APR_REG && info.filetype != APR_CHR) {
        status = info.filetype == APR_DIR ? EISDIR : ENODEV;
    } else if (info.size > kLargestFile) {
        status = EFBIG;
    } else if (info.size > 0) {
        bytes.resize(info.size);
        status = apr_file_read_full(file, bytes.data(), bytes.size(), nullptr);
    }
    if (status != APR_SUCCESS) Fail(status, "Failed to mmap file '" + path + "'.");
    return bytes;
}

Decoded Checked(Decoded decoded, std::span<const std::string_view> paths) {
    const std::string path(decoded.failed < paths.size() ? paths[decoded.failed] : "");
    switch (decoded.status) {
        case 0: return decoded;
        case kUndecodable: Fail(kUndecodable, "Could not understand character encoding of file '" + path + "'.");
        case kUnknownEncoding:
            Fail(kUnknownEncoding, "Could not load character encoding module '" + decoded.encoding.name + "'.");
        default: Fail(decoded.status, "There was a problem decoding file '" + path + "'.");
    }
}

// Most UTF-16 holds null bytes.
bool IsBinary(std::string_view bytes, const Encoding& encoding) {
    return !encoding.utf16 && bytes.find('\0') != std::string_view::npos;
}

}  // namespace

// Text compares by its characters, so files of any encodings can stand side by side. The bytes of binary files compare
// alike only when all are read in one encoding.
std::vector<TextFile> ReadTextFiles(std::span<const std::string_view> paths) {
    std::vector<QByteArray> contents;
    std::vector<std::string_view> bytes;
    std::vector<TextFile> files;
    contents.reserve(paths.size());
    for (const std::string_view path : paths) {
        const QByteArray& content = contents.emplace_back(ReadBytes(std::string(path)));
        const std::string_view fileBytes = bytes.emplace_back(content.data(), content.size());
        Decoded decoded = Checked(Decode(std::span(&fileBytes, 1)), std::span(&path, 1));
        const bool binary = IsBinary(fileBytes, decoded.encoding);
        files.push_back({std::move(decoded.texts.front()), std::move(decoded.encoding), binary});
    }
    if (std::ranges::none_of(files, &TextFile::binary)) return files;

    Decoded decoded = Checked(Decode(bytes), paths);
    for (std::size_t file = 0; file < files.size(); ++file) {
        const bool binary = IsBinary(bytes[file], decoded.encoding);
        files[file] = {std::move(decoded.texts[file]), decoded.encoding, binary};
    }
    return files;
}

}  // namespace kvd
