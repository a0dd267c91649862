#include "kvd/core/text/encoding.h"

#include <apr_xlate.h>

#include <algorithm>
#include <bit>
#include <span>
#include <unordered_map>

#include <QLoggingCategory>

#include "kvd/core/change_codes.h"
#include "kvd/core/runtime.h"

namespace kvd {
namespace {

Q_LOGGING_CATEGORY(EncodingLog, "telvaro.kvd.encoding", QtWarningMsg)

// Spelt without the hyphen, because a converter between equal names copies and checks nothing.
constexpr const char* kInMemory = std::endian::native == std::endian::little ? "UTF16LE" : "UTF16BE";
constexpr std::size_t kMostBytesPerUnit = 6;
// For the mark or the closing shift that some encodings add.
constexpr std::size_t kSpareRoom = 16;

// Naming the byte order keeps the converter from dropping the mark, adding one or turning the file round.
Encoding Resolve(const std::string& name, std::string_view bytes) {
    const bool isUtf16 = qstricmp(name.c_str(), "iso-10646-ucs-2") == 0 || qstricmp(name.c_str(), "utf-16") == 0;
    if (!isUtf16) return {name, name};
    return {name, bytes.starts_with("\xFE\xFF") ? "UTF-16BE" : "UTF-16LE", true};
}

// Only the mark tells UTF-16 from 8-bit text that holds nulls: any file of even length would convert.
bool Takes(const Encoding& encoding, std::string_view bytes) {
    return !encoding.utf16 || bytes.empty() || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

struct Conversion {
    int status = 0;
    std::size_t bytes = 0;
};

// Most text is ASCII, which these read as it is. Widening it takes a fraction of the converter's time.
bool ReadsAsciiAsItIs(const char* encoding) {
    constexpr const char* kAsciiSupersets[] = {"cp1252", "windows-1252", "latin1", "iso-8859-1", "utf-8", "utf8"};
    return std::ranges::any_of(kAsciiSupersets, [&](const char* name) { return qstricmp(name, encoding) == 0; });
}

bool IsAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (const char byte : bytes) any |= static_cast<unsigned char>(byte);
    return any < 0x80;
}

Conversion Widen(std::string_view ascii, std::span<char> output) {
    std::ranges::transform(ascii, reinterpret_cast<char16_t*>(output.data()), [](char byte) { return char16_t(byte); });
    return {.bytes = ascii.size() * sizeof(char16_t)};
}

Conversion Convert(const char* from, const char* to, std::string_view input, std::span<char> output) {
    const Pool pool;
    apr_xlate_t* converter = nullptr;
    if (apr_xlate_open(&converter, to, from, pool.Get()) != APR_SUCCESS) {
        qCDebug(EncodingLog, "apr_iconv_open failed");
        return {kUnknownEncoding};
    }
    if (std::string_view(to) == kInMemory && ReadsAsciiAsItIs(from) && IsAscii(input)) return Widen(input, output);

    apr_size_t unread = input.size();
    apr_size_t room = output.size();
    apr_status_t status = apr_xlate_conv_buffer(converter, input.data(), &unread, output.data(), &room);
    if (status == APR_SUCCESS && unread == 0) {
        status = apr_xlate_conv_buffer(converter, nullptr, nullptr, output.last(room).data(), &room);
    }
    if (status != APR_SUCCESS && status != APR_INCOMPLETE) {
        qCDebug(EncodingLog, "apr_iconv failed");
        return {kUndecodable};
    }
    if (unread > 0) {
        qCDebug(EncodingLog, "iconv has bytes left over");
        return {kIncompleteText};
    }
    return {.bytes = output.size() - room};
}

// The room for a file's units is made once, for every encoding that is tried on it.
int DecodeInto(KVD_WBUF& text, const Encoding& encoding, std::string_view bytes) {
    text.length = 0;
    if (bytes.empty()) return 0;
    const std::size_t units = bytes.size() + kSpareRoom;
    if (!text.data) text.data = std::make_unique_for_overwrite<char16_t[]>(units);
    const std::span output(reinterpret_cast<char*>(text.data.get()), units * sizeof(char16_t));
    const Conversion conversion = Convert(encoding.systemName.c_str(), kInMemory, bytes, output);
    text.length = conversion.bytes / sizeof(char16_t);
    return conversion.bytes % sizeof(char16_t) == 0 ? conversion.status : kIncompleteText;
}

}  // namespace

Decoded Decode(std::span<const std::string_view> files, std::span<const std::string> encodings) {
    Decoded result{.status = kUndecodable, .texts = std::vector<KVD_WBUF>(files.size())};
    // An empty file takes the encoding of the others, for the lines that may be copied into it.
    const auto first = std::ranges::find_if_not(files, &std::string_view::empty);
    const std::string_view byteOrder = first == files.end() ? std::string_view() : *first;
    for (const std::string& name : encodings) {
        result.encoding = Resolve(name, byteOrder);
        result.status = 0;
        for (result.failed = 0; result.failed < files.size(); ++result.failed) {
            const std::string_view bytes = files[result.failed];
            // Lines of UTF-16 in one byte order would save into a file of the other turned round.
            const bool sameOrder = bytes.empty() || Resolve(name, bytes).systemName == result.encoding.systemName;
            const bool takes = sameOrder && Takes(result.encoding, bytes);
            result.status = takes ? DecodeInto(result.texts[result.failed], result.encoding, bytes) : kUndecodable;
            if (result.status != 0) break;
        }
        if (result.status == 0 || result.status == kUnknownEncoding) break;
    }
    return result;
}

std::optional<bool> IsMultiByte(const std::string& encoding) {
    if (Resolve(encoding, {}).utf16) return true;
    // The engine runs on one thread. Knowing an encoding's kind takes 256 conversions, which every load would repeat.
    static std::unordered_map<std::string, bool> known;
    if (const auto found = known.find(encoding); found != known.end()) return found->second;

    const Pool pool;
    apr_xlate_t* converter = nullptr;
    if (apr_xlate_open(&converter, kInMemory, encoding.c_str(), pool.Get()) != APR_SUCCESS) return std::nullopt;
    bool multiByte = false;
    for (int byte = 0; byte < 256 && !multiByte; ++byte) {
        const char input = char(byte);
        char16_t output[kSpareRoom];
        apr_size_t unread = 1;
        apr_size_t room = sizeof output;
        const apr_status_t status =
            apr_xlate_conv_buffer(converter, &input, &unread, reinterpret_cast<char*>(output), &room);
        multiByte = status == APR_INCOMPLETE || (status == APR_SUCCESS && unread > 0);
    }
    return known[encoding] = multiByte;
}

void TakeMark(KVD_WBUF& text, Encoding& encoding, std::string_view bytes) {
    // An 8-bit encoding reads a mark's bytes as other characters, and leaves them.
    constexpr std::string_view kMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    const bool marked = text.View().starts_with(kByteOrderMark) &&
                        std::ranges::any_of(kMarks, [&](std::string_view mark) { return bytes.starts_with(mark); });
    // UTF-16 is saved with its mark even where it had none, as an empty file that took it from its companions: without
    // one it would read back as 8-bit text.
    encoding.mark = encoding.utf16 || marked;
    if (!marked) return;
    std::copy(text.data.get() + 1, text.data.get() + text.length, text.data.get());
    --text.length;
}

std::optional<QByteArray> Encode(const Encoding& encoding, std::u16string_view text) {
    if (text.empty()) return QByteArray();

    QByteArray bytes(text.size() * kMostBytesPerUnit + kSpareRoom, Qt::Uninitialized);
    const std::string_view input(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    const Conversion conversion =
        Convert(kInMemory, encoding.systemName.c_str(), input, std::span(bytes.data(), bytes.size()));
    if (conversion.status != 0) return std::nullopt;
    bytes.truncate(conversion.bytes);
    return bytes;
}

}  // namespace kvd
