#include "client/core/cache/cache_format.h"

#include <vector>

#include "client/core/model/database_path.h"
#include "client/core/text.h"

namespace ryx {
namespace {

constexpr QLatin1String kVersionLine("$$$Version 3.0$$$");
constexpr QLatin1String kCloakedMark("$$");
constexpr QLatin1String kDeployMark("$$$");

void WriteLine(QByteArray& text, QByteArrayView line = {}) {
    text.append(line).append("\r\n");
}

void SaveTreeItem(QByteArray& text, const CProjectRecord& project) {
    const QString marks =
        QString(project.cloaked ? kCloakedMark : QLatin1String()) + (project.deploy ? kDeployMark : QLatin1String());
    WriteLine(text, (marks + project.Name()).toUtf8());
    WriteLine(text, project.workingFolder.toUtf8());
    for (const auto& child : project.Children()) SaveTreeItem(text, *child);
    WriteLine(text);

    for (const CFileRecord& file : project.Files()) {
        const bool known = file.localVersion != kNoVersion;
        WriteLine(text, file.name.toUtf8());
        WriteLine(text, known ? QByteArray::number(file.localVersion) : QByteArray());
        WriteLine(text, known && file.localDate ? QByteArray::number(*file.localDate) : QByteArray());
        WriteLine(text, "0");
    }
    WriteLine(text);
}

struct CachedFile {
    QString name;
    int version = kNoVersion;
    std::optional<FileStamp> date;
};

struct CachedProject {
    QString name;
    bool cloaked = false;
    bool deploy = false;
    QString workingFolder;
    std::vector<CachedProject> children;
    std::vector<CachedFile> files;
};

// Reads the whole text before anything is believed.
class Parser {
public:
    explicit Parser(QByteArrayView text) : lines_(text) {}

    QString ReadSelection() {
        const QString first = Next();
        earlierLayout_ = first != kVersionLine;
        return earlierLayout_ ? first : Next();
    }

    std::optional<CachedProject> ReadRoot() {
        CachedProject root = LoadTreeLevel(Next(), 0);
        return damaged_ ? std::nullopt : std::optional(std::move(root));
    }

private:
    // Past the end, and after any damage, every line is empty, which closes all open levels.
    QString Next() {
        const auto line = lines_.Next();
        damaged_ |= !line;
        return damaged_ ? QString() : QString::fromUtf8(*line);
    }

    // The marks are told apart by their length. The root's own name begins with one more '$'.
    static CachedProject ReadMarker(const QString& line, bool isRoot) {
        qsizetype dollars = 0;
        while (dollars < line.size() && line[dollars] == '$') ++dollars;
        if (isRoot) --dollars;

        CachedProject project;
        project.deploy = dollars >= kDeployMark.size();
        const qsizetype deployLength = project.deploy ? kDeployMark.size() : 0;
        project.cloaked = dollars - deployLength >= kCloakedMark.size();
        project.name = line.mid(deployLength + (project.cloaked ? kCloakedMark.size() : 0));
        return project;
    }

    CachedProject LoadTreeLevel(const QString& marker, int depth) {
        CachedProject project = ReadMarker(marker, depth == 0);
        damaged_ |= depth > kMaxProjectDepth || !(depth == 0 ? project.name == kRootPath : IsSafeName(project.name));
        project.workingFolder = Next();
        for (QString line = Next(); !line.isEmpty(); line = Next())
            project.children.push_back(LoadTreeLevel(line, depth + 1));
        for (QString name = Next(); !name.isEmpty(); name = Next()) project.files.push_back(ReadFileEntry(name));
        return project;
    }

    CachedFile ReadFileEntry(const QString& name) {
        damaged_ |= !IsSafeName(name);
        CachedFile file{name};
        if (const QString version = Next(); !version.isEmpty()) file.version = LeadingInt(version);
        if (const QString date = Next(); !date.isEmpty()) {
            const auto seconds = static_cast<FileStamp>(LeadingNumber(date));
            file.date = earlierLayout_ ? ToFileStamp(Time(std::chrono::seconds(seconds))) : seconds;
        }
        Next();
        return file;
    }

    LineReader lines_;
    bool earlierLayout_ = false;  // No version line, and dates are true seconds since 1970.
    bool damaged_ = false;
};

ProjectOutline OutlineOf(const CachedProject& project) {
    ProjectOutline outline{project.name};
    for (const CachedProject& child : project.children) outline.children.push_back(OutlineOf(child));
    return outline;
}

void Apply(const CachedProject& cached, CProjectRecord& project) {
    project.cloaked = cached.cloaked;
    project.deploy = cached.deploy;
    project.workingFolder = cached.workingFolder;

    QSet<const CFileRecord*> listed;
    listed.reserve(std::ssize(cached.files));
    for (const CachedFile& file : cached.files) {
        CFileRecord& record = project.EnsureFile(file.name);
        // The cache spells a file as its local copy is spelt, which the server's list may not.
        if (record.name != file.name) project.RenameFile(record.name, file.name);
        record.localVersion = file.version;
        record.localDate = file.date;
        listed.insert(&record);
    }
    project.PurgeUnmarkedFiles(listed);

    for (const CachedProject& child : cached.children) {
        if (CProjectRecord* record = project.FindChildItem(child.name)) Apply(child, *record);
    }
}

}  // namespace

QByteArray FormatCache(const ProjectTree& tree, const QString& selectedProject) {
    QByteArray text;
    WriteLine(text, kVersionLine);
    WriteLine(text, (selectedProject.isEmpty() ? kRootPath : selectedProject).toUtf8());
    SaveTreeItem(text, *tree.Root());
    return text;
}

std::optional<QString> ReadCache(QByteArrayView text, ProjectTree& tree) {
    Parser parser(text);
    const QString selection = parser.ReadSelection();
    const auto root = parser.ReadRoot();
    if (!root) return std::nullopt;

    tree.MatchProjects(kRootPath, OutlineOf(*root));
    Apply(*root, *tree.Root());
    tree.NoteReloaded();
    return selection;
}

}  // namespace ryx
