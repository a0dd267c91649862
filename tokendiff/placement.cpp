#include "tokendiff/placement.h"

#include <array>
#include <optional>

#include "tokendiff/hunk_list.h"

namespace tokendiff {
namespace {

using Marks = std::vector<char>;

std::array<Marks, 2> ChangedTokens(const std::array<Tokens, 2>& pair, const std::vector<Hunk>& hunks) {
    std::array<Marks, 2> changed{Marks(pair[0].size()), Marks(pair[1].size())};
    for (const Hunk& hunk : hunks) {
        if (hunk.kind == HunkKind::Common) continue;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            std::fill_n(changed[i].begin() + hunk.ranges[i].start, hunk.ranges[i].length, 1);
        }
    }
    return changed;
}

// Whether a sequence has changed tokens at each place between its unchanged ones, counted by the unchanged tokens
// before it. Both sequences of a comparison have the same unchanged tokens, so a place means the same in either.
Marks ChangesAtPlaces(const Marks& changed) {
    Marks changesAt(1, 0);
    for (const char mark : changed) {
        if (mark) {
            changesAt.back() = 1;
        } else {
            changesAt.push_back(0);
        }
    }
    return changesAt;
}

// A run of changed tokens moves down by one when its first token equals the unchanged one after it, and up when its
// last equals the one before it: the unchanged tokens stay the same in number and in order. Runs that meet become one.
void Slide(Tokens tokens, Marks& changed, const Marks& otherChangesAt) {
    const std::size_t size = tokens.size();
    std::size_t place = 0;  // The unchanged tokens before the run.
    for (std::size_t next = 0;;) {
        for (; next < size && !changed[next]; ++next) ++place;
        if (next == size) return;
        std::size_t start = next;
        std::size_t end = next;
        while (end < size && changed[end]) ++end;

        std::optional<std::size_t> pairedEnd;  // The lowest place where the other sequence changes too.
        for (std::size_t length = 0; length != end - start;) {
            length = end - start;
            while (start > 0 && tokens[start - 1] == tokens[end - 1]) {
                changed[--start] = 1;
                changed[--end] = 0;
                --place;
                while (start > 0 && changed[start - 1]) --start;
            }
            pairedEnd = otherChangesAt[place] ? std::optional(end) : std::nullopt;
            while (end < size && tokens[start] == tokens[end]) {
                changed[start++] = 0;
                changed[end++] = 1;
                ++place;
                while (end < size && changed[end]) ++end;
                if (otherChangesAt[place]) pairedEnd = end;
            }
        }
        for (; pairedEnd && end > *pairedEnd; --place) {
            changed[--start] = 1;
            changed[--end] = 0;
        }
        next = end;
    }
}

std::vector<Hunk> HunksOf(const std::array<Marks, 2>& changed) {
    HunkList hunks(2);
    const auto& [original, side] = changed;
    for (std::size_t i = 0, j = 0; i < original.size() || j < side.size();) {
        const std::array<std::size_t, 2> from{i, j};
        while (i < original.size() && j < side.size() && !original[i] && !side[j]) ++i, ++j;
        hunks.AppendCommon(i - from[0]);
        const std::array<std::size_t, 2> changeFrom{i, j};
        while (i < original.size() && original[i]) ++i;
        while (j < side.size() && side[j]) ++j;
        hunks.Append(HunkKind::Modified, {i - changeFrom[0], j - changeFrom[1], 0});
        if (from == std::array{i, j}) break;  // Only marks that leave the two with unchanged tokens apart stop here.
    }
    return hunks.Take();
}

}  // namespace

std::vector<Hunk> PlaceChanges(Tokens original, Tokens changed, const std::vector<Hunk>& hunks) {
    std::array<Marks, 2> marks = ChangedTokens({original, changed}, hunks);
    Slide(original, marks[0], ChangesAtPlaces(marks[1]));
    Slide(changed, marks[1], ChangesAtPlaces(marks[0]));
    return HunksOf(marks);
}

}  // namespace tokendiff
