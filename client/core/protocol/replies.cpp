#include "client/core/protocol/replies.h"

#include <algorithm>
#include <limits>

#include "client/core/model/database_path.h"
#include "client/core/protocol/wire_text.h"
#include "client/core/text.h"

namespace ryx {
namespace {

// Reads a body's lines as text. Past the end it gives empty lines and turns false.
class Fields {
public:
    explicit Fields(QByteArrayView body) : lines_(body) {}

    QString Next() {
        const auto line = lines_.Next();
        whole_ = line.has_value();
        return line ? DecodeWireText(*line) : QString();
    }
    QString NextIf(bool present) { return present ? Next() : QString(); }
    QByteArrayView Rest() const { return lines_.Rest(); }

    explicit operator bool() const { return whole_; }

private:
    LineReader lines_;
    bool whole_ = true;
};

// Reads entries until one is cut off. `complete` tells whether anything but line ends was left over.
template <typename Read>
auto ReadEntries(QByteArrayView body, Read read, bool* complete = nullptr) {
    Fields fields(body);
    std::vector<decltype(read(fields))> entries;
    for (QByteArrayView rest = fields.Rest();; rest = fields.Rest()) {
        auto entry = read(fields);
        if (!fields) {
            if (complete) *complete = rest.trimmed().isEmpty();
            return entries;
        }
        entries.push_back(std::move(entry));
    }
}

void SkipLevel(Fields& fields) {
    for (qint64 open = 1; open > 0 && fields;) open += fields.Next().isEmpty() ? -1 : 1;
}

void ReadLevel(Fields& fields, int depth, ProjectOutline& parent, QStringList& refused) {
    for (QString name = fields.Next(); !name.isEmpty(); name = fields.Next()) {
        if (IsSafeName(name) && depth <= kMaxProjectDepth) {
            ReadLevel(fields, depth + 1, parent.children.emplace_back(ProjectOutline{name}), refused);
        } else {
            refused << name;
            SkipLevel(fields);
        }
    }
}

QStringList ReadLines(Fields& fields, qint64 count) {
    QStringList lines;
    while (lines.size() < count) {
        const QString line = fields.Next();
        if (!fields) break;
        lines << line;
    }
    return lines;
}

std::vector<CheckOutEntry> ReadCheckOuts(Fields& fields, int count) {
    std::vector<CheckOutEntry> entries;
    while (std::ssize(entries) < count) {
        CheckOutEntry entry{fields.Next(), LeadingInt(fields.Next()), ParseServerDate(fields.Next()), fields.Next()};
        if (!fields) break;
        entry.comment = fields.Next();
        entries.push_back(entry);
    }
    return entries;
}

std::optional<LocalCopyProperties> DescribeLocalCopy(const CFileRecord* record, const QString& folder,
                                                     const QString& name) {
    const auto local = StatLocalCopy(folder, name);
    if (!local) return std::nullopt;
    return LocalCopyProperties{.version = record ? record->localVersion : kNoVersion,
                               .date = WholeSeconds(local->modified),
                               .size = local->size,
                               .modified = record && record->localDate && !record->IsUnchanged(*local)};
}

// A request for a whole project asks for its own files, and for those of its subprojects when it is recursive.
bool IsOfProject(const QString& path, const QString& project, const CProtocolMessage& request) {
    return request.Has(header::kRecursive) ? IsWithinProject(path, project) : EqualsIgnoringCase(path, project);
}

// A project's share makes one new project in its target, named anew or after the project shared. Nothing when that
// name could lead elsewhere.
std::optional<QString> SharedProjectPath(const CProtocolMessage& request, const QString& target) {
    const QString name = request.Has(header::kNewProjectName) ? request.Value(header::kNewProjectName)
                                                              : SplitAtLastSeparator(request.Project()).name;
    if (!IsSafeName(name)) return std::nullopt;
    return JoinDatabasePath(target, name);
}

// Any file but those that the request asked for would be a change that nobody wanted.
bool IsAskedFor(const FileReply& file, const CProtocolMessage& request) {
    const QString target = NormalizeDatabasePath(request.Value(header::kShareProject));
    switch (request.code) {
        case Code::GetProject:
        case Code::CheckOutProject: return IsOfProject(file.project, request.Project(), request);
        // The copy may be named in the project that it was shared from, or in the one that it was shared to.
        case Code::ShareFile:
            return EqualsIgnoringCase(file.name, request.File()) &&
                   (EqualsIgnoringCase(file.project, request.Project()) || EqualsIgnoringCase(file.project, target));
        // The target's own files and subprojects are not the share's.
        case Code::ShareProject: {
            const std::optional<QString> shared = SharedProjectPath(request, target);
            return shared && IsOfProject(file.project, *shared, request);
        }
        default:
            return !request.File().isEmpty() &&
                   EqualsIgnoringCase(JoinDatabasePath(file.project, file.name), request.Path());
    }
}

}  // namespace

std::vector<DatabaseEntry> ParseDatabases(const CProtocolMessage& greeting) {
    const QStringList aliases = greeting.Value("Database Aliases").split(',');
    std::vector<DatabaseEntry> databases;
    Fields fields(greeting.body);
    for (QString name = fields.Next(); !name.isEmpty(); name = fields.Next()) {
        const QString alias = aliases.value(std::ssize(databases));
        databases.push_back({name, alias.isEmpty() ? name : alias});
    }
    return databases;
}

bool ApplyGreeting(const CProtocolMessage& greeting, ServerCapabilities& capabilities) {
    const QString* version = greeting.GetHeader(header::kProtocolVersion);
    capabilities = {.compression = version && version->section('.', 0, 1).toDouble() > 1.0};
    return version != nullptr;
}

void ApplyLoginReply(const CProtocolMessage& reply, ServerCapabilities& capabilities) {
    capabilities.vss6Build = reply.Has("VSS6 Build");
    capabilities.pinStatus = reply.Has(header::kSupportPinStatus);
    capabilities.bugTracking = reply.Has("Support-Bug-Tracking");
}

std::optional<ProjectList> ParseProjectList(QByteArrayView body, int depth) {
    Fields fields(body);
    ProjectList list{.outline = {fields.Next()}};
    if (list.outline.name.isEmpty()) return std::nullopt;
    ReadLevel(fields, depth + 1, list.outline, list.refusedNames);
    // The last level to close is the first one's, and past the end of the body there is no empty line to close it.
    list.complete = static_cast<bool>(fields);
    return list;
}

FileList ParseFileList(const CProtocolMessage& reply, const CProtocolMessage& request) {
    FileList list{.pins = reply.Has("Pin-Status")};
    const bool checksums = reply.Has(header::kSendChecksum);
    const bool shares = request.Has(header::kSendShareInfo);
    const bool dates = !request.Has(header::kIgnoreRemoteDates);
    const auto read = [&](Fields& fields) {
        FileListEntry entry{.record = {.name = fields.Next(), .remoteVersion = LeadingInt(fields.Next())}};
        if (list.pins) entry.record.pinVersion = LeadingInt(fields.Next());
        if (const QString date = fields.Next(); dates) entry.record.remoteDate = ParseServerDate(date);
        entry.record.checkedOutUser = fields.Next();
        entry.record.checkedOutProject = NormalizeDatabasePath(fields.Next());
        if (checksums) entry.checksum = static_cast<quint32>(LeadingNumber(fields.Next()));
        if (shares) entry.record.shared = LeadingInt(fields.Next()) > 1;
        return entry;
    };
    list.entries = ReadEntries(reply.body, read, &list.complete);
    return list;
}

std::optional<int> ParseVersion(QStringView text) {
    text = text.trimmed();
    const bool digits = !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
    const qint64 version = digits ? LeadingNumber(text) : 0;
    if (version < 1 || version > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(version);
}

std::optional<FileReply> ParseFileReply(const CProtocolMessage& reply, const CProtocolMessage& request) {
    FileReply file{.project = (reply.Has(header::kProject) ? reply : request).Project(),
                   .name = (reply.Has(header::kFile) ? reply : request).File(),
                   .date = ParseServerDate(reply.Value(header::kDate)),
                   .modTime = ParseServerDate(reply.Value(header::kModTime)),
                   .lockedBy = reply.Value("Locked-By"),
                   .lockedProject = NormalizeDatabasePath(reply.Value("Locked-Project")),
                   .contents = reply.body};
    if (const QString version = reply.Value(header::kVersion); !version.isEmpty()) {
        file.version = ParseVersion(version);
        if (!file.version) return std::nullopt;
    }
    if (!IsSafeDatabasePath(file.project) || !IsSafeName(file.name) || !IsAskedFor(file, request)) return std::nullopt;
    return file;
}

std::vector<HistoryEntry> ParseHistory(QByteArrayView body, bool withLabelComments) {
    auto entries = ReadEntries(body, [&](Fields& fields) {
        HistoryEntry entry{fields.Next(), fields.Next(), fields.Next(), fields.Next(), fields.Next()};
        const QString labelComment = fields.NextIf(withLabelComments);
        if (entry.comment.isEmpty()) entry.comment = labelComment;
        entry.action = fields.Next();
        return entry;
    });
    const auto isBroken = [](const HistoryEntry& entry) { return entry.user.isEmpty() || entry.date.isEmpty(); };
    entries.erase(std::ranges::find_if(entries, isBroken), entries.end());
    return entries;
}

std::vector<FoundFile> ParseCheckedOutFiles(QByteArrayView body) {
    return ReadEntries(body, [](Fields& fields) {
        const QString user = fields.Next();
        return FoundFile{NormalizeDatabasePath(fields.Next()), user};
    });
}

ItemProperties ParseProperties(const CProtocolMessage& reply, const CProtocolMessage& request, const ProjectTree& tree,
                               const QString& folder) {
    ItemProperties item{.project = request.Project(),
                        .file = request.File(),
                        .version = reply.Value(header::kVersion),
                        .date = ParseServerDate(reply.Value(header::kDate))};
    const auto count = [&](const char* name) { return LeadingInt(reply.Value(name)); };
    Fields fields(reply.body);
    if (item.file.isEmpty()) {
        item.files = count("Num-Files");
        item.deletedFiles = count("Num-Deleted-Files");
        item.projects = count("Num-Projects");
        item.deletedProjects = count("Num-Deleted-Projects");
        item.deletedItems = ReadLines(fields, qint64(item.deletedFiles) + item.deletedProjects);
        const CProjectRecord* project = tree.FindProjectItem(item.project);
        item.cloaked = project && project->cloaked;
    } else {
        item.type = reply.Value("Type");
        item.size = reply.Value("Size");
        item.checkOuts = ReadCheckOuts(fields, count("Num-Checkouts"));
        item.links = ReadLines(fields, count("Num-Links"));
        // The record's local version is that of the copy in the project's own working folder.
        const bool recorded = tree.IsWorkingFolder(item.project, folder);
        item.local = DescribeLocalCopy(recorded ? tree.FindFile(item.project, item.file) : nullptr, folder, item.file);
    }
    return item;
}

std::vector<BugRecord> ParseBugs(QByteArrayView body) {
    return ReadEntries(body, [](Fields& fields) {
        BugRecord bug;
        for (QString* field : {&bug.id, &bug.description, &bug.details, &bug.category, &bug.type, &bug.version,
                               &bug.project, &bug.priority, &bug.milestone, &bug.platform, &bug.assignee, &bug.reporter,
                               &bug.createdOn, &bug.lastModified, &bug.timeEstimate}) {
            *field = fields.Next();
        }
        return bug;
    });
}

}  // namespace ryx
