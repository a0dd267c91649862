#include "kvd/core/text/line_tokens.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>

#include <QChar>
#include <QHashFunctions>

#include "kvd/core/change_codes.h"

namespace kvd {
namespace {

constexpr std::uint32_t kEqualityFlags = kIgnoreWhitespace | kIgnoreCase;

// Reduces a line to a text that is the same for all lines equal to it. The result is good until the next call.
class Normalizer {
public:
    explicit Normalizer(std::uint32_t flags) : flags_(flags) {}

    std::u16string_view operator()(std::u16string_view line) {
        if (!(flags_ & kEqualityFlags)) return line;
        buffer_.resize(std::max(buffer_.size(), line.size()));
        std::size_t length = 0;
        bool afterBlank = false;
        for (const char16_t unit : line) {
            const bool blank = (flags_ & kIgnoreWhitespace) && QChar::isSpace(unit);
            if (!blank && afterBlank) buffer_[length++] = u' ';
            if (!blank) buffer_[length++] = flags_ & kIgnoreCase ? FoldCase(unit) : unit;
            afterBlank = blank;
        }
        return {buffer_.data(), length};
    }

private:
    std::uint32_t flags_;
    std::u16string buffer_;
};

// Finds the first of the lines so far that equals a given one.
class LineTable {
public:
    LineTable(const LineStore& store, std::uint32_t flags, bool wholeLines)
        : store_(store),
          wholeLines_(wholeLines),
          normalize_(flags),
          slots_(std::bit_ceil(store.Size() + store.Size() / 4 + 1)) {}

    // What of a line takes part in comparing it.
    std::u16string_view Compared(LineRef line) const { return wholeLines_ ? store_.Whole(line) : store_.Text(line); }

    LineRef FindOrAdd(LineRef line) {
        const std::u16string_view key = normalizeNew_(Compared(line));
        const auto hash = static_cast<std::uint32_t>(qHashBits(key.data(), key.size() * sizeof(char16_t), seed_));
        for (std::size_t index = hash;; ++index) {
            Slot& slot = slots_[index & (slots_.size() - 1)];
            if (slot.line == kNoLine) slot = {hash, line};
            if (slot.line == line) return line;
            if (slot.hash == hash && normalize_(Compared(slot.line)) == key) return slot.line;
        }
    }

private:
    static constexpr LineRef kNoLine = std::numeric_limits<LineRef>::max();

    struct Slot {
        std::uint32_t hash = 0;
        LineRef line = kNoLine;
    };

    const LineStore& store_;
    bool wholeLines_;
    Normalizer normalize_;
    Normalizer normalizeNew_ = normalize_;
    std::size_t seed_ = QHashSeed::globalSeed();
    std::vector<Slot> slots_;
};

// Faster than the views' own comparison, which goes unit by unit to put them in order.
bool Identical(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

char16_t FoldCase(char16_t unit) {
    if (unit >= u'\x80') return QChar::toLower(unit);
    return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
}

// Binary files are saved with each line's own line end, so that what the comparison finds equal must be so byte for
// byte, whatever the rules for text say.
LineTokens::LineTokens(const LineStore& store, std::uint32_t flags)
    : flags_(flags), wholeLines_(store.HoldsBinary()), tokens_(store.Size()) {
    LineTable table(store, wholeLines_ ? 0 : flags, wholeLines_);
    // Files that are compared mostly run alike, so the line after the last match usually saves the search.
    LineRef guess = 0;
    for (LineRef line = 0; line < tokens_.size(); ++line) {
        const bool guessed = guess < line && Identical(table.Compared(guess), table.Compared(line));
        const LineRef match = guessed ? guess : table.FindOrAdd(line);
        tokens_[line] = match == line ? line : tokens_[match];
        guess = match + 1;
    }
}

bool LineTokens::Suits(std::uint32_t flags) const {
    return wholeLines_ || (flags & kEqualityFlags) == (flags_ & kEqualityFlags);
}

std::vector<tokendiff::Token> LineTokens::Of(std::span<const LineRef> lines) const {
    std::vector<tokendiff::Token> tokens(lines.size());
    std::ranges::transform(lines, tokens.begin(), [&](LineRef line) { return tokens_[line]; });
    return tokens;
}

}  // namespace kvd
