#include <utility>
#include <vector>

#include "kvd/core/folders/listing.h"
#include "kvd/core/folders/tree_comparison.h"
#include "kvd/core/handle.h"
#include "kvd/core/kvdcore.h"

using namespace kvd;

struct KVD_FOLDERDIFF : KVD_BASE {
    static constexpr std::uint32_t kMagic = 0x56788765;

    PathPair roots;
    FolderFilter filter;
    std::vector<FolderEntry> entries;
    // So that a refilter reads only the files that are new or changed.
    KnownPairs known;
};

namespace {

constexpr const char* kSource = "libkvdcore_folderdiff";

}  // namespace

svn_error_t* kvd_folderdiff_create(KVD_FOLDERDIFF** handle, const char* left, const char* right, const char* suffixes,
                                   const char* directories, std::uint32_t flags) {
    const auto create = [&] {
        Require(handle);
        *handle = nullptr;
        Require(!OrEmpty(left).empty() && !OrEmpty(right).empty());
        const PathPair roots{left, right};
        const FolderFilter filter(OrEmpty(suffixes), OrEmpty(directories));
        KnownPairs known;
        std::vector<FolderEntry> entries = CompareTrees(roots, filter, flags, known);
        *handle =
            new KVD_FOLDERDIFF{{KVD_FOLDERDIFF::kMagic, flags}, roots, filter, std::move(entries), std::move(known)};
    };
    return Call(kSource, create, "Cannot allocate KVD_FOLDERDIFF");
}

svn_error_t* kvd_folderdiff_destroy(KVD_FOLDERDIFF* handle) {
    return Call(kSource, [&] { delete &Checked(handle); });
}

svn_error_t* kvd_folderdiff_refilter(KVD_FOLDERDIFF* handle, const char* suffixes, const char* directories) {
    return Call(kSource, [&] {
        KVD_FOLDERDIFF& diff = Checked(handle);
        const FolderFilter filter(OrEmpty(suffixes), OrEmpty(directories));
        if (filter == diff.filter) return;
        diff.filter = filter;
        diff.entries.clear();
        diff.entries = CompareTrees(diff.roots, diff.filter, diff.flags, diff.known);
    });
}

svn_error_t* kvd_folderdiff_get_count(KVD_FOLDERDIFF* handle, std::uint32_t* count) {
    return Call(kSource, [&] {
        const KVD_FOLDERDIFF& diff = Checked(handle);
        Require(count);
        *count = diff.entries.size();
    });
}

svn_error_t* kvd_folderdiff_get_entry(KVD_FOLDERDIFF* handle, std::uint32_t index, const char** leftName,
                                      const char** rightName, FolderStatus* status) {
    return Call(kSource, [&] {
        const KVD_FOLDERDIFF& diff = Checked(handle);
        Require(leftName && rightName && status && index < diff.entries.size());
        const FolderEntry& entry = diff.entries[index];
        *leftName = entry.names[0].c_str();
        *rightName = entry.names[1].c_str();
        *status = entry.status;
    });
}
