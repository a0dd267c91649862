#include "kvd/core/document.h"

#include <cstdio>

#include <QString>

#include "kvd/core/failure.h"
#include "platform/file_names.h"
#include "platform/files.h"

namespace kvd {
namespace {

std::u16string_view SavedTerminator(std::u16string_view loaded, bool verbatim, bool lastLine) {
    // A line that had no end must not run into one that was put after it.
    if (loaded.empty()) return verbatim && lastLine ? loaded : kCrLf;
    return !verbatim && (loaded == u"\n" || loaded == u"\r") ? kCrLf : loaded;
}

}  // namespace

KVD_DOC::KVD_DOC(LineStore& store, TextFile file, std::uint32_t flags)
    : store_(store), encoding_(std::move(file.encoding)), lines_(store.Add(std::move(file.text), file.binary, flags)) {}

void KVD_DOC::Apply(std::span<const Splice> splices) {
    Rewrite(splices, false);
}

void KVD_DOC::Revert(std::span<const Splice> splices) {
    Rewrite(splices, true);
}

void KVD_DOC::Rewrite(std::span<const Splice> splices, bool reverting) {
    std::size_t room = lines_.size();
    for (const Splice& splice : splices) room += (reverting ? splice.removed : splice.inserted).size();
    std::vector<LineRef> result;
    result.reserve(room);

    auto next = lines_.begin();
    std::size_t previousEnd = 0;
    for (const Splice& splice : splices) {
        const auto& coming = reverting ? splice.removed : splice.inserted;
        const auto& going = reverting ? splice.inserted : splice.removed;
        const auto untouchedEnd = next + (splice.at - previousEnd);
        result.insert(result.end(), next, untouchedEnd);
        result.insert(result.end(), coming.begin(), coming.end());
        next = untouchedEnd + going.size();
        previousEnd = splice.at + splice.removed.size();
    }
    result.insert(result.end(), next, lines_.end());
    lines_ = std::move(result);
}

void KVD_DOC::Save(const std::string& path) const {
    const QByteArray name = QByteArray::fromStdString(path);
    // A load opens the name's bytes as they are, so a name that would reach the disk as other bytes names another file.
    const QString target = platform::DecodePath(name);
    const std::optional<QByteArray> bytes = Encode(encoding_, WholeText());
    if (!bytes || platform::EncodePath(target) != name || !platform::ReplaceFile(target, *bytes, {.sync = true})) {
        throw Failure{.message = "Cannot write file"};
    }
    std::printf("Used character encoding '%s'.\n", encoding_.name.c_str());
}

std::u16string KVD_DOC::WholeText() const {
    // Where a file of the comparison is binary, each line keeps its own line end, which the comparison took as part of
    // the line.
    const bool verbatim = store_.HoldsBinary();
    std::u16string text;
    for (const LineRef& line : lines_) {
        text += store_.Text(line);
        text += SavedTerminator(store_.Terminator(line), verbatim, &line == &lines_.back());
    }
    return text;
}

}  // namespace kvd
