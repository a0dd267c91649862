#include "kvd/core/text/text_file.h"

#include <apr_file_io.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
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

template <typename Value>
std::vector<Value> Pick(std::span<const Value> values, const std::vector<std::size_t>& indices) {
    std::vector<Value> picked;
    picked.reserve(indices.size());
    for (const std::size_t index : indices) picked.push_back(values[index]);
    return picked;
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

// The files of one comparison, as they are read.
class Reading {
public:
    Reading(std::span<const std::string_view> paths, std::span<const std::string_view> bytes)
        : paths_(paths), bytes_(bytes), files_(bytes.size()), failures_(bytes.size()) {}

    // Text compares by its characters, so files of different encodings can stand side by side. Each file is read in
    // the first encoding of the trial list that converts it whole. Where that is an 8-bit encoding, the file is read
    // in the first 8-bit encoding that converts every such file of the comparison instead: their bytes tell nothing of
    // their encoding, and two of them read in two encodings would differ on every line that holds a character which
    // the two place apart.
    std::vector<TextFile> AsText() && {
        std::vector<std::size_t> unread;
        for (std::size_t file = 0; file < bytes_.size(); ++file) {
            if (!bytes_[file].empty()) unread.push_back(file);
        }
        const std::vector<std::string>& encodings = TrialEncodings();
        for (std::size_t encoding = 0; encoding < encodings.size() && !unread.empty(); ++encoding) {
            const std::optional<bool> multiByte = IsMultiByte(encodings[encoding]);
            if (!multiByte) Checked({.status = kUnknownEncoding, .encoding = {encodings[encoding]}}, paths_);
            std::erase_if(unread, [&](std::size_t file) { return Read(file, encoding, *multiByte); });
        }
        if (!unread.empty()) Checked({.status = failures_[unread.front()], .failed = unread.front()}, paths_);
        if (eightBit_.size() > 1) ShareEightBit();
        for (std::size_t file = 0; file < bytes_.size(); ++file) {
            files_[file].binary = IsBinary(bytes_[file], files_[file].encoding);
        }
        if (std::ranges::any_of(files_, &TextFile::binary)) return std::move(*this).AsBinary();
        for (std::size_t file = 0; file < bytes_.size(); ++file) {
            TakeMark(files_[file].text, files_[file].encoding, bytes_[file]);
        }
        GiveEmptyFilesTheirEncoding();
        return std::move(files_);
    }

private:
    bool Read(std::size_t file, std::size_t encoding, bool multiByte) {
        Decoded decoded = Decode(std::span(&bytes_[file], 1), std::span(&TrialEncodings()[encoding], 1));
        if (decoded.status != 0) {
            failures_[file] = decoded.status;
            return false;
        }
        files_[file] = {std::move(decoded.texts.front()), std::move(decoded.encoding)};
        if (!multiByte) {
            eightBit_.push_back(file);
            eightBitFrom_ = encoding;
        }
        return true;
    }

    // Each encoding of the list before the last 8-bit file's own fails another one of them.
    void ShareEightBit() {
        std::vector<std::string> encodings;
        for (const std::string& encoding : std::span(TrialEncodings()).subspan(eightBitFrom_)) {
            // One that the converter does not know ends the search, when it is reached.
            if (!IsMultiByte(encoding).value_or(false)) encodings.push_back(encoding);
        }
        std::vector<std::size_t> others;
        std::ranges::copy_if(eightBit_, std::back_inserter(others),
                             [&](std::size_t file) { return files_[file].encoding.name != encodings.front(); });
        Decoded decoded = Decode(Pick(bytes_, others), std::span(encodings).first(1));
        if (decoded.status != 0) {
            others = eightBit_;
            decoded = Checked(Decode(Pick(bytes_, others), std::span(encodings).subspan(1)), Pick(paths_, others));
        }
        for (std::size_t other = 0; other < others.size(); ++other) {
            files_[others[other]] = {std::move(decoded.texts[other]), decoded.encoding};
        }
    }

    // Its lines come from the others, and it saves them as they do.
    void GiveEmptyFilesTheirEncoding() {
        std::vector<const Encoding*> others;
        for (std::size_t file = 0; file < bytes_.size(); ++file) {
            if (!bytes_[file].empty()) others.push_back(&files_[file].encoding);
        }
        const bool shared = !others.empty() && std::ranges::all_of(others, [&](const Encoding* encoding) {
            return encoding->systemName == others.front()->systemName;
        });
        Encoding encoding = shared ? *others.front() : HoldingAll();
        encoding.mark = encoding.utf16 ||
                        (shared && std::ranges::all_of(others, [](const Encoding* other) { return other->mark; }));
        for (std::size_t file = 0; file < bytes_.size(); ++file) {
            if (bytes_[file].empty()) files_[file].encoding = encoding;
        }
    }

    // The first encoding of the list that holds the text of every other file, so that any of their lines saves into an
    // empty one; the first of the list where none does.
    Encoding HoldingAll() const {
        const std::vector<std::string>& encodings = TrialEncodings();
        for (std::size_t index = 0; index < encodings.size(); ++index) {
            const Encoding candidate = Decode({}, std::span(encodings).subspan(index, 1)).encoding;
            const auto holds = [&](const TextFile& file) { return Encode(candidate, file.text.View()).has_value(); };
            if (std::ranges::all_of(files_, holds)) return candidate;
        }
        return Checked(Decode({}, encodings), paths_).encoding;
    }

    // The bytes of binary files compare alike only when all are read in one encoding.
    std::vector<TextFile> AsBinary() && {
        Decoded decoded = Checked(Decode(bytes_, TrialEncodings()), paths_);
        for (std::size_t file = 0; file < files_.size(); ++file) {
            const bool binary = IsBinary(bytes_[file], decoded.encoding);
            files_[file] = {std::move(decoded.texts[file]), decoded.encoding, binary};
        }
        return std::move(files_);
    }

    std::span<const std::string_view> paths_;
    std::span<const std::string_view> bytes_;
    std::vector<TextFile> files_;
    std::vector<int> failures_;
    std::vector<std::size_t> eightBit_;
    std::size_t eightBitFrom_ = 0;
};

}  // namespace

std::vector<TextFile> ReadTextFiles(std::span<const std::string_view> paths) {
    std::vector<QByteArray> contents;
    std::vector<std::string_view> bytes;
    contents.reserve(paths.size());
    for (const std::string_view path : paths) {
        const QByteArray& content = contents.emplace_back(ReadBytes(std::string(path)));
        bytes.emplace_back(content.data(), content.size());
    }
    return Reading(paths, bytes).AsText();
}

}  // namespace kvd
