#include "tokendiff/library.h"

#include <svn_diff.h>
#include <svn_pools.h>

#include <algorithm>
#include <array>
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

// Only lengths are taken from the library, whose starts for empty ranges vary.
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

}  // namespace

void CompareWithLibrary(std::span<const Tokens> sequences, HunkList& hunks) {
    std::array<Tokens, 3> rest;
    std::ranges::copy(sequences, rest.begin());

    const Pool pool = CreatePool();
    svn_diff_t* diff = nullptr;
    const auto compare = sequences.size() == 2 ? svn_diff_diff_2 : svn_diff_diff3_2;
    Check(compare(&diff, rest.data(), &kDatasources, pool.get()));
    Check(svn_diff_output2(diff, &hunks, &kCollectors, nullptr, nullptr));
}

}  // namespace tokendiff
