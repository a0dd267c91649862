#include "kvd/core/document.h"

#include <cstdio>

#include <QList>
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

// The least count in 1 to `count` at which `holds` turns false, where it is false at `count`.
template <typename Predicate>
std::size_t FirstFailing(std::size_t count, Predicate holds) {
    std::size_t low = 1;
    while (low < count) {
        const std::size_t middle = low + (count - low) / 2;
        if (holds(middle)) {
            low = middle + 1;
        } else {
            count = middle;
        }
    }
    return count;
}

// The code points of a text, by where each begins.
std::vector<std::size_t> CodePointStarts(std::u16string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t unit = 0; unit < text.size(); ++unit) {
        if (!QChar::isLowSurrogate(text[unit]) || unit == 0 || !QChar::isHighSurrogate(text[unit - 1])) {
            starts.push_back(unit);
        }
    }
    return starts;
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
    const std::optional<QByteArray> bytes = Encode(encoding_, WholeText(lines_.size()));
    if (!bytes) throw Failure{.message = "Cannot write file", .cause = WhatCannotBeEncoded()};
    if (platform::EncodePath(target) != name || !platform::ReplaceFile(target, *bytes, {.sync = true})) {
        throw Failure{.message = "Cannot write file"};
    }
    std::printf("Used character encoding '%s'.\n", encoding_.name.c_str());
}

std::u16string KVD_DOC::WholeText(std::size_t lines) const {
    std::u16string text;
    // A document of no lines saves as an empty file, which reads back as it was.
    if (encoding_.mark && !lines_.empty()) text += kByteOrderMark;
    for (std::size_t line = 0; line < lines; ++line) text += SavedLine(line);
    return text;
}

std::u16string KVD_DOC::SavedLine(std::size_t line) const {
    // Where a file of the comparison is binary, each line keeps its own line end, which the comparison took as part of
    // the line.
    const bool verbatim = store_.HoldsBinary();
    const LineRef ref = lines_[line];
    return std::u16string(store_.Text(ref))
        .append(SavedTerminator(store_.Terminator(ref), verbatim, line + 1 == lines_.size()));
}

// The text is encoded whole, so the line and then the character are found by halves.
std::string KVD_DOC::WhatCannotBeEncoded() const {
    const std::string encoding = "The encoding '" + encoding_.name + "' has no character for ";
    if (lines_.empty()) return encoding + "the byte-order mark.";
    const std::size_t line =
        FirstFailing(lines_.size(), [&](std::size_t lines) { return Encode(encoding_, WholeText(lines)).has_value(); });
    const std::u16string text = SavedLine(line - 1);
    const std::vector<std::size_t> starts = CodePointStarts(text);
    const auto end = [&](std::size_t points) { return points < starts.size() ? starts[points] : text.size(); };
    const std::size_t point = FirstFailing(starts.size(), [&](std::size_t points) {
        return Encode(encoding_, std::u16string_view(text).substr(0, end(points))).has_value();
    });
    const QString character = QString::fromUtf16(text.data() + starts[point - 1], end(point) - starts[point - 1]);
    const char32_t code = character.toUcs4().value(0);
    const QString shown = QChar::isPrint(code) ? "'" + character + "' " : QString();
    const QString hex = QString::number(code, 16).toUpper().rightJustified(4, '0');
    return encoding + QString("%1(U+%2) on line %3.").arg(shown, hex).arg(line).toStdString();
}

}  // namespace kvd
