#include "tokendiff/library.h"

#include <svn_diff.h>
#include <svn_pools.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

namespace tokendiff {
namespace {

// The memory of one comparison is kept for the next, up to a bound: a comparison of long sequences spends much of its
// time waiting for fresh memory, and the comparison after an edit needs as much again. One comparison at a time takes
// it; one that runs meanwhile on another thread has memory of its own, given back at once.
constexpr apr_size_t kMostKeptBytes = apr_size_t(256) << 20;

class KeptMemory {
public:
    KeptMemory() {
        if (apr_allocator_create(&allocator_) == APR_SUCCESS) apr_allocator_max_free_set(allocator_, kMostKeptBytes);
    }
    KeptMemory(const KeptMemory&) = delete;
    ~KeptMemory() {
        if (allocator_) apr_allocator_destroy(allocator_);
    }

    apr_allocator_t* TryTake() { return allocator_ && inUse_.try_lock() ? allocator_ : nullptr; }
    void GiveBack() { inUse_.unlock(); }

private:
    std::mutex inUse_;
    apr_allocator_t* allocator_ = nullptr;
};

KeptMemory& Kept() {
    static KeptMemory kept;
    return kept;
}

struct PoolRelease {
    bool kept;
    void operator()(apr_pool_t* pool) const {
        apr_pool_destroy(pool);
        if (kept) Kept().GiveBack();
    }
};
using Pool = std::unique_ptr<apr_pool_t, PoolRelease>;

Pool CreatePool() {
    static const apr_status_t initialized = apr_initialize();
    if (initialized != APR_SUCCESS) throw std::bad_alloc();
    if (apr_allocator_t* kept = Kept().TryTake()) {
        apr_pool_t* pool = nullptr;
        if (apr_pool_create_unmanaged_ex(&pool, nullptr, kept) == APR_SUCCESS) return Pool(pool, {.kept = true});
        Kept().GiveBack();
        throw std::bad_alloc();
    }
    // A pool with an allocator of its own gives its memory back at once.
    return Pool(apr_allocator_owner_get(svn_pool_create_allocator(FALSE)), {.kept = false});
}

// The allocator maps each 8 KiB node from the system on its own, so a first comparison of long sequences would make
// thousands of such calls and meet each fresh page alone. The library makes two working pools, each of which takes the
// first free node that is large enough: two large nodes freed just before are theirs, and the system fills them with
// huge pages. The pools give the nodes back to the kept memory, where the next long comparison finds them again.
constexpr apr_size_t kReservedBytesPerToken = 80;
constexpr apr_size_t kLeastReservedBytes = apr_size_t(2) << 20;
constexpr apr_size_t kMostReservedBytes = kMostKeptBytes / 3;

void Reserve(apr_pool_t* pool, std::size_t tokens) {
    const apr_size_t bytes = std::min(tokens * kReservedBytesPerToken, kMostReservedBytes);
    if (bytes < kLeastReservedBytes) return;
    apr_allocator_t* allocator = apr_pool_allocator_get(pool);
    std::array<apr_memnode_t*, 2> nodes{};
    for (apr_memnode_t*& node : nodes) {
        node = apr_allocator_alloc(allocator, bytes);
        if (node) madvise(node, node->endp - reinterpret_cast<char*>(node), MADV_HUGEPAGE);
    }
    for (apr_memnode_t* node : nodes) {
        if (node) apr_allocator_free(allocator, node);
    }
}

void Check(svn_error_t* error) {
    if (!error) return;
    svn_error_clear(error);
    throw std::bad_alloc();
}

std::uint32_t ReverseBits(std::uint32_t bits) {
    bits = (bits >> 16) | (bits << 16);
    bits = ((bits >> 8) & 0x00FF00FFU) | ((bits & 0x00FF00FFU) << 8);
    bits = ((bits >> 4) & 0x0F0F0F0FU) | ((bits & 0x0F0F0F0FU) << 4);
    bits = ((bits >> 2) & 0x33333333U) | ((bits & 0x33333333U) << 2);
    return ((bits >> 1) & 0x55555555U) | ((bits & 0x55555555U) << 1);
}

// The library files tokens in 127 unbalanced trees, chosen by the hash modulo 127 and ordered by the hash. Sequential
// hashes would turn each tree into a list, and scrambled ones keep it shallow only on average. Tokens mostly come in
// the order of their numbers, so these go round the trees, and within a tree their reversed turns make it balanced.
apr_uint32_t Hash(Token token) {
    constexpr std::uint32_t kTrees = 127;
    constexpr int kTurnBits = 25;  // The most that 127 trees leave of 32 bits. Tokens beyond share hashes.
    return (ReverseBits(token / kTrees) >> (32 - kTurnBits)) * kTrees + token % kTrees;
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
            *hash = Hash(rest.front());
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
template <HunkKind kind>
svn_error_t* Collect(void* baton, apr_off_t, apr_off_t original, apr_off_t, apr_off_t modified, apr_off_t, apr_off_t) {
    static_cast<HunkList*>(baton)->Append(kind, {std::size_t(original), std::size_t(modified), 0});
    return SVN_NO_ERROR;
}

constexpr svn_diff_output_fns_t kCollectors = {
    .output_common = Collect<HunkKind::Common>,
    .output_diff_modified = Collect<HunkKind::Modified>,
};

}  // namespace

void CompareWithLibrary(const std::array<Tokens, 2>& pair, HunkList& hunks) {
    std::array<Tokens, 2> rest = pair;
    const Pool pool = CreatePool();
    Reserve(pool.get(), pair[0].size() + pair[1].size());
    svn_diff_t* diff = nullptr;
    Check(svn_diff_diff_2(&diff, rest.data(), &kDatasources, pool.get()));
    Check(svn_diff_output2(diff, &hunks, &kCollectors, nullptr, nullptr));
}

}  // namespace tokendiff
