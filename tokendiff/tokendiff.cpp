#include "tokendiff/tokendiff.h"

#include <svn_diff.h>
#include <svn_pools.h>

#include <algorithm>
#include <memory>
#include <new>

namespace tokendiff {
namespace {

using Pool = std::unique_ptr<apr_pool_t, void (*)(apr_pool_t*)>;

// A pool with an allocator of its own gives its memory back at once and shares nothing between threads.
Pool CreatePool() {
    static const apr_status_t initialized = apr_initialize();
    if (initialized != APR_SUCCESS) throw std::bad_alloc();
    return {apr_allocator_owner_get(svn_pool_create_allocator(FALSE)), &apr_pool_destroy};
}

void Check(svn_error_t* error) {
    if (!error) return;
    svn_error_clear(error);
    throw std::bad_alloc();
}

// The library files tokens in unbalanced trees ordered by hash, which sequential hashes would turn into lists.
apr_uint32_t Scramble(Token token) {
    token = (token ^ (token >> 16)) * 0x7FEB352DU;
    token = (token ^ (token >> 15)) * 0x846CA68BU;
    return token ^ (token >> 16);
}

// The baton of the datasource table is the array of what is left of each sequence.
constexpr svn_diff_fns2_t kDatasources = {
    .datasources_open = [](void*, apr_off_t* prefix, apr_off_t* suffix, const svn_diff_datasource_e*,
                           apr_size_t) -> svn_error_t* {
        *prefix = *suffix = 0;
        return SVN_NO_ERROR;
    },
    .datasource_close = [](void*, svn_diff_datasource_e) -> svn_error_t* { return SVN_NO_ERROR; },
    .datasource_get_next_token = [](apr_uint32_t* hash, void** token, void* baton,
                                    svn_diff_datasource_e source) -> svn_error_t* {
        Tokens& rest = static_cast<Tokens*>(baton)[source];
        *token = nullptr;
        if (!rest.empty()) {
            *hash = Scramble(rest.front());
            *token = const_cast<Token*>(rest.data());
            rest = rest.subspan(1);
        }
        return SVN_NO_ERROR;
    },
    .token_compare = [](void*, void* left, void* right, int* order) -> svn_error_t* {
        const Token a = *static_cast<const Token*>(left);
        const Token b = *static_cast<const Token*>(right);
        *order = (a > b) - (a < b);
        return SVN_NO_ERROR;
    },
    .token_discard = [](void*, void*) {},
    .token_discard_all = [](void*) {},
};

// Lays hunks end to end. Only lengths are taken from the library, whose starts for empty ranges vary.
class HunkList {
public:
    explicit HunkList(std::size_t sequences) : sequences_(sequences) {}

    void Append(HunkKind kind, const std::array<std::size_t, 3>& lengths) {
        if (std::ranges::max(lengths) == 0) return;
        if (hunks_.empty() || kind != HunkKind::Common || hunks_.back().kind != HunkKind::Common) {
            Hunk next{kind, {}};
            for (std::size_t i = 0; i < sequences_ && !hunks_.empty(); ++i) {
                next.ranges[i].start = hunks_.back().ranges[i].End();
            }
            hunks_.push_back(next);
        }
        for (std::size_t i = 0; i < sequences_; ++i) hunks_.back().ranges[i].length += lengths[i];
    }

    std::vector<Hunk> Take() { return std::move(hunks_); }

private:
    std::size_t sequences_;
    std::vector<Hunk> hunks_;
};

template <HunkKind kind, typename... Unused>
svn_error_t* Collect(void* baton, apr_off_t, apr_off_t original, apr_off_t, apr_off_t modified, apr_off_t,
                     apr_off_t latest, Unused...) {
    static_cast<HunkList*>(baton)->Append(kind, {std::size_t(original), std::size_t(modified), std::size_t(latest)});
    return SVN_NO_ERROR;
}

constexpr svn_diff_output_fns_t kCollectors = {
    .output_common = Collect<HunkKind::Common>,
    .output_diff_modified = Collect<HunkKind::Modified>,
    .output_diff_latest = Collect<HunkKind::Latest>,
    .output_diff_common = Collect<HunkKind::BothAlike>,
    .output_conflict = Collect<HunkKind::Conflict, svn_diff_t*>,
};

// Takes the tokens that all sequences begin with off them, and returns their number.
std::size_t TrimHead(std::span<Tokens> sequences) {
    std::size_t count = sequences[0].size();
    for (const Tokens other : sequences.subspan(1)) {
        const Tokens head = sequences[0].first(count);
        count = std::ranges::mismatch(head, other).in1 - head.begin();
    }
    for (Tokens& tokens : sequences) tokens = tokens.subspan(count);
    return count;
}

std::size_t TrimTail(std::span<Tokens> sequences) {
    std::size_t count = sequences[0].size();
    for (const Tokens other : sequences.subspan(1)) {
        const Tokens tail = sequences[0].last(count);
        count = std::mismatch(tail.rbegin(), tail.rend(), other.rbegin(), other.rend()).first - tail.rbegin();
    }
    for (Tokens& tokens : sequences) tokens = tokens.first(tokens.size() - count);
    return count;
}

std::vector<Hunk> CompareAll(std::span<Tokens> sequences) {
    const std::size_t head = TrimHead(sequences);
    const std::size_t tail = TrimTail(sequences);

    const Pool pool = CreatePool();
    svn_diff_t* diff = nullptr;
    const auto compare = sequences.size() == 2 ? svn_diff_diff_2 : svn_diff_diff3_2;
    Check(compare(&diff, sequences.data(), &kDatasources, pool.get()));

    HunkList hunks(sequences.size());
    hunks.Append(HunkKind::Common, {head, head, head});
    Check(svn_diff_output2(diff, &hunks, &kCollectors, nullptr, nullptr));
    hunks.Append(HunkKind::Common, {tail, tail, tail});
    return hunks.Take();
}

}  // namespace

std::vector<Hunk> Compare(Tokens original, Tokens modified) {
    std::array sequences{original, modified};
    return CompareAll(sequences);
}

std::vector<Hunk> Compare(Tokens original, Tokens modified, Tokens latest) {
    std::array sequences{original, modified, latest};
    return CompareAll(sequences);
}

}  // namespace tokendiff
