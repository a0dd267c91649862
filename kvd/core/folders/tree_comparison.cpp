#include "kvd/core/folders/tree_comparison.h"

#include <apr_file_info.h>
#include <apr_time.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "kvd/core/failure.h"
#include "kvd/core/folders/file_pair.h"
#include "kvd/core/runtime.h"

namespace kvd {
namespace {

// Either may be null.
using ItemPair = std::array<const FolderItem*, 2>;
using Items = std::span<const FolderItem>;

// Takes the leading items of that name, whatever their case, off a listing.
Items TakeNamed(Items& items, const QString& foldedName) {
    const auto end = std::ranges::find_if(items, [&](const FolderItem& item) { return item.foldedName != foldedName; });
    const Items named(items.begin(), end);
    items = items.subspan(named.size());
    return named;
}

// Among names that differ only in case, equal ones pair first and the rest in their order.
void PairNamesakes(Items left, Items right, std::vector<ItemPair>& pairs) {
    const auto twinIn = [](Items items, const FolderItem& item) {
        const auto twin = std::ranges::lower_bound(items, item.name, {}, &FolderItem::name);
        return twin != items.end() && twin->name == item.name ? &*twin : nullptr;
    };
    auto spare = right.begin();
    const auto nextSpare = [&]() -> const FolderItem* {
        while (spare != right.end() && twinIn(left, *spare)) ++spare;
        return spare == right.end() ? nullptr : &*spare++;
    };
    for (const FolderItem& item : left) {
        const FolderItem* twin = twinIn(right, item);
        pairs.push_back({&item, twin ? twin : nextSpare()});
    }
    while (const FolderItem* item = nextSpare()) pairs.push_back({nullptr, item});
}

std::vector<ItemPair> PairItems(Items left, Items right) {
    std::vector<ItemPair> pairs;
    while (!left.empty() || !right.empty()) {
        const bool leftFirst = right.empty() || (!left.empty() && left[0].foldedName < right[0].foldedName);
        const QString& name = (leftFirst ? left : right)[0].foldedName;
        PairNamesakes(TakeNamed(left, name), TakeNamed(right, name), pairs);
    }
    return pairs;
}

class TreeWalk {
public:
    TreeWalk(const PathPair& roots, const FolderFilter& filter, std::uint32_t flags, const KnownPairs& known)
        : roots_{roots[0] + '/', roots[1] + '/'}, filter_(filter), flags_(flags), earlier_(known) {}

    // Adds the contents of two folders. False when they cannot be read, or are already being compared further up.
    bool AddContents(const PathPair& prefixes) {
        const PathPair folders = FullPaths(prefixes);
        const std::array identities{Identify(folders[0]), Identify(folders[1])};
        const auto isOpen = [&](int side) {
            return identities[side] &&
                   std::ranges::any_of(open_, [&](const auto& outer) { return outer[side] == identities[side]; });
        };
        // A circle on one side alone ends with the other side's tree.
        if (isOpen(0) && isOpen(1)) return false;

        const auto left = ListFolder(folders[0], filter_);
        const auto right = ListFolder(folders[1], filter_);
        if (!left || !right) return false;
        open_.push_back(identities);
        for (const ItemPair& items : PairItems(*left, *right)) AddEntry(prefixes, items);
        open_.pop_back();
        return true;
    }

    std::vector<FolderEntry> Take() { return std::move(entries_); }
    KnownPairs TakeKnown() { return std::move(known_); }

private:
    using Identity = std::optional<std::pair<apr_dev_t, apr_ino_t>>;

    // Nothing when the folder cannot be reached.
    static Identity Identify(const std::string& folder) {
        const Pool pool;
        apr_finfo_t info;
        if (apr_stat(&info, folder.c_str(), APR_FINFO_IDENT, pool.Get()) != APR_SUCCESS) return std::nullopt;
        return std::pair(info.device, info.inode);
    }

    PathPair FullPaths(const PathPair& names) const { return {roots_[0] + names[0], roots_[1] + names[1]}; }

    FolderStatus Classify(const ItemPair& items, const PathPair& names) {
        if (!items[0]) return FolderStatus::RightOnly;
        if (!items[1]) return FolderStatus::LeftOnly;
        if (items[0]->isFolder != items[1]->isFolder) return FolderStatus::FileAndFolder;
        const PathPair paths = FullPaths(names);
        if (items[0]->isFolder) {
            // One folder on both sides, as two links to it make, holds nothing that differs, and may hold the whole
            // disk.
            const Identity left = Identify(paths[0]);
            return left && left == Identify(paths[1]) ? FolderStatus::Identical : FolderStatus::Folders;
        }
        const std::optional<FileStamp> left = StampOf(paths[0]);
        const std::optional<FileStamp> right = StampOf(paths[1]);
        if (!left || !right) return FolderStatus::Error;

        const std::array stamps{*left, *right};
        const auto earlier = earlier_.find(names);
        if (earlier != earlier_.end() && earlier->second.stamps == stamps)
            return known_.insert(*earlier).first->second.status;
        const FolderStatus status = CompareFiles(paths[0], paths[1], stamps, flags_);
        // A file that could not be read may be readable next time, with no other change. A file changed in the last
        // moments may change again within the resolution of its time.
        const bool settled = std::ranges::all_of(
            stamps, [&](const FileStamp& stamp) { return stamp.modified < settled_ && stamp.changed < settled_; });
        if (status != FolderStatus::Error && settled) known_.emplace(names, KnownPair{status, stamps});
        return status;
    }

    void AddEntry(const PathPair& prefixes, const ItemPair& items) {
        PathPair names;
        for (std::size_t side = 0; side < names.size(); ++side) {
            if (items[side]) names[side] = prefixes[side] + items[side]->name + (items[side]->isFolder ? "/" : "");
        }
        const FolderStatus status = Classify(items, names);
        entries_.push_back({names, status});
        // Contents that fail add no entries, so the folders' own is still the last.
        if (status == FolderStatus::Folders && !AddContents(names)) entries_.back().status = FolderStatus::Error;
    }

    PathPair roots_;
    const FolderFilter& filter_;
    std::uint32_t flags_;
    const KnownPairs& earlier_;
    KnownPairs known_;
    const apr_time_t settled_ = apr_time_now() - apr_time_from_sec(2);
    std::vector<std::array<Identity, 2>> open_;
    std::vector<FolderEntry> entries_;
};

}  // namespace

std::vector<FolderEntry> CompareTrees(const PathPair& roots, const FolderFilter& filter, std::uint32_t flags,
                                      KnownPairs& known) {
    TreeWalk walk(roots, filter, flags, known);
    if (!walk.AddContents({})) throw Failure{.message = "Directory Error", .source = "kvd_folderdiff"};
    known = walk.TakeKnown();
    return walk.Take();
}

}  // namespace kvd
