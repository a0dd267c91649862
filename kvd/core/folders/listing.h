#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

namespace kvd {

// The file suffixes and the folder names that a comparison leaves out, whatever their case.
class FolderFilter {
public:
    FolderFilter(std::string_view suffixes, std::string_view directories);

    bool Hides(const QString& foldedName, bool isFolder) const;
    bool operator==(const FolderFilter&) const = default;

private:
    QStringList suffixes_;
    QStringList directories_;
};

struct FolderItem {
    std::string name;
    QString foldedName;
    bool isFolder = false;
};

// The files and folders that pass the filter, links followed, sorted by folded name and then by name. Nothing when the
// folder cannot be read to its end.
std::optional<std::vector<FolderItem>> ListFolder(const std::string& folder, const FolderFilter& filter);

}  // namespace kvd
