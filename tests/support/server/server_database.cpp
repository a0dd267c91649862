#include "tests/support/server/server_database.h"

#include <algorithm>
#include <ctime>

namespace test {

using namespace stored;

namespace {

// The names below the root. Doubled and trailing slashes mean nothing.
QStringList Components(const QString& path) {
    if (!path.startsWith(u"$/")) throw Refusal(Refusal::NoSuchItem, path);
    return path.sliced(1).split('/', Qt::SkipEmptyParts);
}

template <class T>
T* Find(ByName<T>& items, const QString& name) {
    const auto found = items.find(name);
    return found == items.end() ? nullptr : &found->second;
}

Project* Descend(Project* project, const QStringList& names) {
    for (const QString& name : names) {
        Project** child = Find(project->children, name);
        if (!child) return nullptr;
        project = *child;
    }
    return project;
}

template <class T>
QStringList Names(const ByName<T>& items) {
    QStringList names;
    for (const auto& item : items) names << item.first;
    return names;
}

// Moves an item to another list, in place of any of its name. False when there is no such item.
template <class T>
bool Transfer(ByName<T>& from, const QString& name, ByName<T>& to) {
    auto node = from.extract(name);
    if (!node) return false;
    to.erase(name);
    to.insert(std::move(node));
    return true;
}

void RequireFree(const Project& project, const QString& name) {
    if (name.isEmpty() || name.contains('/') || project.Holds(name)) throw Refusal(Refusal::CannotAdd, name);
}

}  // namespace

Refusal::Refusal(Code code, const QString& text)
    : std::runtime_error(QString("The stand-in server refuses with %1: %2").arg(code).arg(text).toStdString()),
      code(code),
      text(text) {}

ServerDatabase::ServerDatabase() {
    projects_.push_back({.name = "$/", .events = {NewEvent("admin", "Created")}});
}

void ServerDatabase::SetTime(const QDateTime& time) {
    const auto lock = Lock();
    time_ = time;
    // The root is as old as the oldest thing in it.
    if (sequence_ == 1) projects_.front().events.front().date = NewEvent({}, {}).date;
}

void ServerDatabase::AddProject(const QString& path, const QString& user, const QString& comment) {
    const auto lock = Lock();
    MakeProjects(Components(path), user, comment);
}

void ServerDatabase::AddFile(const QString& path, const QByteArray& contents, const QString& user,
                             const QString& comment) {
    const auto lock = Lock();
    QStringList names = Components(path);
    const QString name = names.isEmpty() ? QString() : names.takeLast();
    Project& project = MakeProjects(names, user, {});
    RequireFree(project, name);
    project.events.push_back(NewEvent(user, "Added " + name, comment));
    const Event created = NewEvent(user, "Created", comment);
    project.files[name] = {name, &project, std::make_shared<File>(File{{{created, contents, created.date}}})};
}

void ServerDatabase::CheckOut(const QString& path, const QString& user, const QString& comment) {
    const auto lock = Lock();
    const Link& link = GetFile(path);
    File& file = *link.file;
    if (Checkout* held = file.HeldBy(user)) {
        held->project = link.project;
    } else {
        file.checkouts.push_back({NewEvent(user, {}, comment), link.project, file.Latest(), file.Latest()});
    }
}

void ServerDatabase::CheckIn(const QString& path, const QByteArray& contents, const QString& user,
                             const QString& comment) {
    const auto lock = Lock();
    const Link& link = GetFile(path);
    const Event event = NewEvent(user, "Checked in " + link.project->Path(), comment);
    link.file->revisions.push_back({event, contents, event.date});
    link.file->Release(user);
}

void ServerDatabase::UndoCheckOut(const QString& path, const QString& user) {
    const auto lock = Lock();
    if (!GetFile(path).file->Release(user)) throw Refusal(Refusal::NotLocked, path);
}

void ServerDatabase::Share(const QString& path, const QString& project, const QString& user) {
    const auto lock = Lock();
    const Link& link = GetFile(path);
    Project& target = GetProject(project);
    RequireFree(target, link.name);
    target.files[link.name] = {link.name, &target, link.file, link.pin};
    target.events.push_back(NewEvent(user, "Shared " + link.Path()));
}

void ServerDatabase::Branch(const QString& path, const QString& user, const QString& comment) {
    const auto lock = Lock();
    Link& link = GetFile(path);
    if (link.file.use_count() == 1) throw Refusal(Refusal::Failed, link.Path() + " is not shared.");

    File branch{.revisions = link.file->revisions};
    branch.revisions.resize(link.Version());
    branch.revisions.push_back(link.Current());
    branch.revisions.back().event = NewEvent(user, "Branched", comment);
    const auto isHere = [&](const Checkout& checkout) { return checkout.project == link.project; };
    for (const Checkout& checkout : link.file->checkouts) {
        if (isHere(checkout))
            branch.checkouts.push_back({checkout.event, link.project, branch.Latest(), branch.Latest()});
    }
    std::erase_if(link.file->checkouts, isHere);
    link.file = std::make_shared<File>(std::move(branch));
    link.pin = 0;
}

void ServerDatabase::Pin(const QString& path, int version) {
    const auto lock = Lock();
    Link& link = GetFile(path);
    if (version < 1 || version > link.file->Latest()) throw Refusal(Refusal::InvalidVersion, path);
    link.pin = version;
}

void ServerDatabase::Unpin(const QString& path) {
    const auto lock = Lock();
    GetFile(path).pin = 0;
}

void ServerDatabase::Label(const QString& path, const QString& label, const QString& user, const QString& comment) {
    const auto lock = Lock();
    if (label.isEmpty()) throw Refusal(Refusal::InvalidLabel, path);
    Event event = NewEvent(user, "Labeled '" + label + "'", comment);
    event.label = label;
    const Link* link = FindFile(path);
    (link ? link->file->labels : GetProject(path).events).push_back(event);
}

void ServerDatabase::Rename(const QString& path, const QString& name, const QString& user) {
    const auto lock = Lock();
    const Place place = GetPlace(path);
    if (!SameName(place.name, name)) RequireFree(*place.project, name);
    Relocate(place, {place.project, name});
    place.project->events.push_back(NewEvent(user, "Renamed " + place.name + " to " + name));
}

void ServerDatabase::Move(const QString& path, const QString& project, const QString& user) {
    const auto lock = Lock();
    const Place from = GetPlace(path);
    Project& target = GetProject(project);
    const Project* moved = FindProject(path);
    for (const Project* above = &target; above; above = above->parent) {
        if (above == moved) throw Refusal(Refusal::Failed, "A project cannot be moved into itself.");
    }
    RequireFree(target, from.name);
    Relocate(from, {&target, from.name});
    target.events.push_back(NewEvent(user, "Moved " + from.name + " from " + from.project->Path()));
}

void ServerDatabase::Delete(const QString& path, const QString& user) {
    const auto lock = Lock();
    const auto [project, name] = GetPlace(path);
    if (!Transfer(project->files, name, project->deletedFiles) &&
        !Transfer(project->children, name, project->deletedChildren)) {
        throw Refusal(Refusal::NoSuchItem, path);
    }
    project->events.push_back(NewEvent(user, "Deleted " + name));
}

void ServerDatabase::Recover(const QString& path, const QString& user) {
    const auto lock = Lock();
    const auto [project, name] = GetPlace(path);
    if (!IsDeleted(path)) throw Refusal(Refusal::NoSuchItem, path);
    RequireFree(*project, name);
    if (!Transfer(project->deletedFiles, name, project->files)) {
        Transfer(project->deletedChildren, name, project->children);
    }
    project->events.push_back(NewEvent(user, "Recovered " + name));
}

void ServerDatabase::Purge(const QString& path, const QString& user) {
    const auto lock = Lock();
    const auto [project, name] = GetPlace(path);
    if (!IsDeleted(path)) throw Refusal(Refusal::NoSuchItem, path);
    if (!project->deletedFiles.erase(name)) {
        for (Project* purged : project->deletedChildren.extract(name).mapped()->Tree()) purged->files.clear();
    }
    project->events.push_back(NewEvent(user, "Purged " + name));
}

void ServerDatabase::Deny(const QString& path) {
    const auto lock = Lock();
    denied_ << path;
}

void ServerDatabase::Allow(const QString& path) {
    const auto lock = Lock();
    denied_.removeAll(path);
}

void ServerDatabase::SetDeployDirectory(const QString& project, const QString& directory) {
    const auto lock = Lock();
    GetProject(project).deployDirectory = directory;
}

void ServerDatabase::AddBug(const ServerBug& bug) {
    const auto lock = Lock();
    bugs_.push_back(bug);
}

bool ServerDatabase::Exists(const QString& path) {
    const auto lock = Lock();
    return FindFile(path) || FindProject(path);
}

bool ServerDatabase::IsDeleted(const QString& path) {
    const auto lock = Lock();
    const auto [project, name] = FindPlace(path);
    return project && (project->deletedFiles.contains(name) || project->deletedChildren.contains(name));
}

QStringList ServerDatabase::Files(const QString& project) {
    const auto lock = Lock();
    return Names(GetProject(project).files);
}

QStringList ServerDatabase::Projects(const QString& project) {
    const auto lock = Lock();
    return Names(GetProject(project).children);
}

QString ServerDatabase::DeployDirectory(const QString& project) {
    const auto lock = Lock();
    return GetProject(project).deployDirectory;
}

int ServerDatabase::Version(const QString& path) {
    const auto lock = Lock();
    const Link* link = FindFile(path);
    return link ? link->file->Latest() : 0;
}

QByteArray ServerDatabase::Contents(const QString& path, int version) {
    const auto lock = Lock();
    const Revision* revision = FindRevision(path, version);
    return revision ? revision->contents : "<missing>";
}

QString ServerDatabase::Comment(const QString& path, int version) {
    const auto lock = Lock();
    const Revision* revision = FindRevision(path, version);
    return revision ? revision->event.comment : "<missing>";
}

QStringList ServerDatabase::Holders(const QString& path) {
    const auto lock = Lock();
    QStringList users;
    for (const Checkout& checkout : GetFile(path).file->checkouts) users << checkout.event.user;
    return users;
}

QStringList ServerDatabase::Links(const QString& path) {
    const auto lock = Lock();
    const File* file = GetFile(path).file.get();
    QStringList paths;
    for (const Project* project : projects_.front().Tree()) {
        for (const auto& [name, link] : project->files) {
            if (link.file.get() == file) paths << project->Path();
        }
    }
    return paths;
}

int ServerDatabase::PinnedVersion(const QString& path) {
    const auto lock = Lock();
    return GetFile(path).pin;
}

QStringList ServerDatabase::Labels(const QString& path) {
    const auto lock = Lock();
    const Link* link = FindFile(path);
    QStringList labels;
    for (const Event& event : link ? link->file->labels : GetProject(path).events) {
        if (!event.label.isEmpty()) labels << event.label;
    }
    return labels;
}

QStringList ServerDatabase::Deployed() {
    const auto lock = Lock();
    return deployed_;
}

ServerBug ServerDatabase::Bug(int id) {
    const auto lock = Lock();
    return GetBug(id);
}

Project* ServerDatabase::FindProject(const QString& path) {
    return Descend(&projects_.front(), Components(path));
}

Link* ServerDatabase::FindFile(const QString& path) {
    const auto [project, name] = FindPlace(path);
    return project ? Find(project->files, name) : nullptr;
}

ServerDatabase::Place ServerDatabase::FindPlace(const QString& path) {
    QStringList names = Components(path);
    if (names.isEmpty()) return {};
    const QString name = names.takeLast();
    return {Descend(&projects_.front(), names), name};
}

Project& ServerDatabase::GetProject(const QString& path) {
    if (Project* project = FindProject(path)) return *project;
    throw Refusal(Refusal::NoSuchItem, path);
}

Link& ServerDatabase::GetFile(const QString& path) {
    if (Link* link = FindFile(path)) return *link;
    throw Refusal(Refusal::NoSuchItem, path);
}

ServerDatabase::Place ServerDatabase::GetPlace(const QString& path) {
    if (Place place = FindPlace(path); place.project) return place;
    throw Refusal(Refusal::NoSuchItem, path);
}

const Revision* ServerDatabase::FindRevision(const QString& path, int version) {
    const Link* link = FindFile(path);
    if (!link || version < 0 || version > link->file->Latest()) return nullptr;
    return &link->file->revisions[(version ? version : link->file->Latest()) - 1];
}

ServerBug& ServerDatabase::GetBug(int id) {
    const auto found = std::ranges::find(bugs_, id, &ServerBug::id);
    if (found == bugs_.end()) throw Refusal(Refusal::Failed, QString("There is no bug %1.").arg(id));
    return *found;
}

Project& ServerDatabase::MakeProjects(const QStringList& names, const QString& user, const QString& comment) {
    Project* project = &projects_.front();
    for (const QString& name : names) {
        if (!project->children.contains(name)) {
            RequireFree(*project, name);
            project->events.push_back(NewEvent(user, "Added $" + name, comment));
            projects_.push_back({.name = name, .parent = project, .events = {NewEvent(user, "Created", comment)}});
            project->children[name] = &projects_.back();
        }
        project = project->children[name];
    }
    return *project;
}

void ServerDatabase::Relocate(const Place& from, const Place& to) {
    if (auto file = from.project->files.extract(from.name)) {
        for (Checkout& checkout : file.mapped().file->checkouts) {
            if (checkout.project == from.project) checkout.project = to.project;
        }
        to.project->files[to.name] = {to.name, to.project, file.mapped().file, file.mapped().pin};
    } else if (auto child = from.project->children.extract(from.name)) {
        child.mapped()->name = to.name;
        child.mapped()->parent = to.project;
        to.project->children[to.name] = child.mapped();
    } else {
        throw Refusal(Refusal::NoSuchItem, from.name);
    }
}

bool ServerDatabase::IsDenied(const QString& path) const {
    return std::ranges::any_of(denied_, [&](const QString& denied) {
        const QStringList names = Components(denied);
        return std::ranges::equal(Components(path).mid(0, names.size()), names, SameName);
    });
}

Event ServerDatabase::NewEvent(const QString& user, const QString& action, const QString& comment) {
    // QDateTime's own formatting would take most of the time of seeding a large project.
    const std::time_t now = time_.isValid() ? time_.toSecsSinceEpoch() : std::time(nullptr);
    std::tm fields{};
    char date[sizeof "12/31/2000 23:59"]{};
    std::strftime(date, sizeof date, "%m/%d/%Y %H:%M", ::localtime_r(&now, &fields));
    return {++sequence_, user, QString::fromLatin1(date), action, comment};
}

}  // namespace test
