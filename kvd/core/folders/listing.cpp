#include "kvd/core/folders/listing.h"

#include <apr_file_info.h>

#include <algorithm>
#include <tuple>

#include "kvd/core/runtime.h"
#include "platform/file_names.h"

namespace kvd {
namespace {

// A name that is not UTF-8 keeps its odd bytes, so that it pairs only with the same bytes.
QString Fold(const std::string& name) {
    return platform::LowerPath(platform::DecodePath(QByteArray::fromStdString(name)));
}

QStringList FoldedWords(std::string_view list) {
    QStringList words;
    for (const std::string& word : SplitList(list, " \t\r\n.,;:*")) words.append(Fold(word));
    return words;
}

// A link that leads nowhere is nothing. Anything else that cannot be examined passes for a file, which will then show
// as an error rather than vanish.
apr_filetype_e TypeOfTarget(const std::string& path, const Pool& pool) {
    apr_finfo_t info;
    const apr_status_t status = apr_stat(&info, path.c_str(), APR_FINFO_TYPE, pool.Get());
    if (status == APR_SUCCESS) return info.filetype;
    return APR_STATUS_IS_ENOENT(status) ? APR_NOFILE : APR_REG;
}

}  // namespace

FolderFilter::FolderFilter(std::string_view suffixes, std::string_view directories)
    : suffixes_(FoldedWords(suffixes)), directories_(FoldedWords(directories)) {}

bool FolderFilter::Hides(const QString& foldedName, bool isFolder) const {
    if (isFolder) return directories_.contains(foldedName);
    const qsizetype dot = foldedName.lastIndexOf('.');
    return dot >= 0 && suffixes_.contains(QStringView(foldedName).sliced(dot + 1));
}

std::optional<std::vector<FolderItem>> ListFolder(const std::string& folder, const FolderFilter& filter) {
    const Pool pool;
    apr_dir_t* directory = nullptr;
    if (apr_dir_open(&directory, folder.c_str(), pool.Get()) != APR_SUCCESS) return std::nullopt;

    std::vector<FolderItem> items;
    for (apr_finfo_t info;;) {
        const apr_status_t status = apr_dir_read(&info, APR_FINFO_NAME | APR_FINFO_TYPE, directory);
        if (APR_STATUS_IS_ENOENT(status)) break;
        if (status != APR_SUCCESS && status != APR_INCOMPLETE) return std::nullopt;

        std::string name = info.name;
        if (name == "." || name == "..") continue;
        const bool typeKnown = (info.valid & APR_FINFO_TYPE) && info.filetype != APR_LNK;
        const apr_filetype_e type = typeKnown ? info.filetype : TypeOfTarget(folder + '/' += name, pool);
        if (type != APR_REG && type != APR_DIR) continue;

        QString folded = Fold(name);
        if (!filter.Hides(folded, type == APR_DIR))
            items.push_back({std::move(name), std::move(folded), type == APR_DIR});
    }
    std::sort(items.begin(), items.end(), [](const FolderItem& a, const FolderItem& b) {
        return std::tie(a.foldedName, a.name) < std::tie(b.foldedName, b.name);
    });
    return items;
}

}  // namespace kvd
