#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kvd/core/text/line_store.h"
#include "kvd/core/text/text_file.h"

namespace kvd {

inline constexpr int kMostDocuments = 3;

// Puts lines in the place of others. `at` counts in the document as it is before the edit.
struct Splice {
    std::size_t at = 0;
    std::vector<LineRef> removed;
    std::vector<LineRef> inserted;
};

// One file: lines of a store in their present order, and the encoding that they came in.
class KVD_DOC {
public:
    // Cuts the file into lines of the store.
    KVD_DOC(LineStore& store, TextFile file, std::uint32_t flags);

    std::span<const LineRef> Lines() const { return lines_; }
    std::u16string_view Text(std::size_t line) const { return store_.Text(lines_[line]); }

    // The splices are in ascending order and do not overlap. However many they are, this is one pass.
    void Apply(std::span<const Splice> splices);
    void Revert(std::span<const Splice> splices);

    // Throws a Failure, and then the target is as it was.
    void Save(const std::string& path) const;

private:
    void Rewrite(std::span<const Splice> splices, bool reverting);
    // The first lines as they are saved, after the byte-order mark that the file had.
    std::u16string WholeText(std::size_t lines) const;
    std::u16string SavedLine(std::size_t line) const;
    // Names the first character of the text that the document's encoding lacks, and its line.
    std::string WhatCannotBeEncoded() const;

    const LineStore& store_;
    Encoding encoding_;
    std::vector<LineRef> lines_;
};

}  // namespace kvd
