#include "client/core/files/three_way_merge.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include <QHash>

#include "client/core/text.h"
#include "platform/files.h"
#include "tokendiff/tokendiff.h"

namespace ryx {
namespace {

constexpr QByteArrayView kLineEnd = "\r\n";
enum Input { kOriginal, kModified, kLatest };

struct Document {
    std::vector<QByteArrayView> lines;
    std::vector<tokendiff::Token> tokens;
    bool lastLineIsOpen = false;
};

Document CutIntoLines(QByteArrayView text, QHash<QByteArrayView, tokendiff::Token>& tokens) {
    Document document;
    LineReader reader(text);
    while (const auto line = reader.Next()) document.lines.push_back(*line);
    document.lastLineIsOpen = !reader.Rest().isEmpty();
    if (document.lastLineIsOpen) document.lines.push_back(reader.Rest());

    for (const QByteArrayView line : document.lines) {
        tokendiff::Token& token = tokens[line];
        if (token == 0) token = static_cast<tokendiff::Token>(tokens.size());
        document.tokens.push_back(token);
    }
    return document;
}

// Nothing for a conflict.
std::optional<QByteArray> Merge(const std::array<QByteArray, 3>& texts) {
    if (texts[kModified] == texts[kOriginal] || texts[kModified] == texts[kLatest]) return texts[kLatest];
    if (texts[kLatest] == texts[kOriginal]) return texts[kModified];
    // The bytes CR LF in a binary file end no lines, and pieces of two such files make no file.
    if (std::ranges::any_of(texts, [](const QByteArray& text) { return text.contains('\0'); })) return std::nullopt;

    QHash<QByteArrayView, tokendiff::Token> tokens;
    std::array<Document, 3> documents;
    std::ranges::transform(texts, documents.begin(),
                           [&](const QByteArray& text) { return CutIntoLines(text, tokens); });
    const auto& [original, modified, latest] = documents;

    QByteArray merged;
    for (const tokendiff::Hunk& hunk : tokendiff::Compare(original.tokens, modified.tokens, latest.tokens)) {
        if (hunk.kind == tokendiff::HunkKind::Conflict) return std::nullopt;
        const Input source = hunk.kind == tokendiff::HunkKind::Latest ? kLatest : kModified;
        const tokendiff::Range range = hunk.ranges[source];
        for (std::size_t line = range.start; line < range.End(); ++line) {
            merged.append(documents[source].lines[line]).append(kLineEnd);
        }
    }
    // Whether the last line has an end is one more thing that either side may have changed.
    if ((modified.lastLineIsOpen == original.lastLineIsOpen ? latest : modified).lastLineIsOpen)
        merged.chop(kLineEnd.size());
    return merged;
}

}  // namespace

MergeResult merge_three_files(const QString& original, const QString& modified, const QString& latest,
                              const QString& output) {
    const std::array inputs{platform::ReadFile(original), platform::ReadFile(modified), platform::ReadFile(latest)};
    if (!inputs[kOriginal] || !inputs[kModified] || !inputs[kLatest]) return MergeResult::Error;

    std::optional<QByteArray> merged;
    try {
        merged = Merge({*inputs[kOriginal], *inputs[kModified], *inputs[kLatest]});
    } catch (const std::bad_alloc&) {
        // The comparison fails this way too, and a merge that cannot be made leaves the file to the user.
        return MergeResult::Error;
    }
    if (!merged) return MergeResult::Conflict;
    if (!platform::ReplaceFile(output, *merged)) return MergeResult::Error;
    return std::ranges::count(inputs, inputs[kOriginal]) == 3 ? MergeResult::Identical : MergeResult::Merged;
}

}  // namespace ryx
