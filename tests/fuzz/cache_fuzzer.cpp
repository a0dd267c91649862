// A cache file is refused whole, or else reads into a tree that survives being saved and loaded.

#include <cstdint>

#include "client/core/cache/cache_format.h"
#include "tests/fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ryx::ProjectTree tree;
    if (!ryx::ReadCache(QByteArrayView(data, static_cast<qsizetype>(size)), tree)) {
        Require(!tree.Root());
        return 0;
    }
    const QByteArray saved = ryx::FormatCache(tree, {});
    ryx::ProjectTree loaded;
    Require(ryx::ReadCache(saved, loaded) && ryx::FormatCache(loaded, {}) == saved);
    return 0;
}
