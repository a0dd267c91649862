#include "tests/support/server/responder.h"

#include <algorithm>
#include <ranges>

#include <QRegularExpression>

namespace test {

using namespace stored;

namespace {

constexpr int kLoginRequest = 100;

const Event* FindLabel(const std::vector<Event>& events, const QString& label) {
    for (const Event& event : events | std::views::reverse) {
        if (SameName(event.label, label)) return &event;
    }
    return nullptr;
}

// A project's label holds for all below it.
const Event* FindLabel(const Project* project, const QString& label) {
    if (!project) return nullptr;
    const Event* own = FindLabel(project->events, label);
    return own ? own : FindLabel(project->parent, label);
}

// 0 for a file that is younger than the event.
int VersionAt(const File& file, const Event& event) {
    return int(
        std::ranges::count_if(file.revisions, [&](const Revision& r) { return r.event.sequence < event.sequence; }));
}

}  // namespace

QByteArray Responder::Greeting(const ServerOptions& options) {
    if (options.greeting) return *options.greeting;
    WireMessage greeting{.code = kGreeting};
    if (!options.protocolVersion.isEmpty()) greeting.Add("Protocol-Version", options.protocolVersion);
    greeting.Add("Database Aliases", (options.aliases.isEmpty() ? options.databases : options.aliases).join(','));
    for (const QString& database : options.databases) AppendLine(greeting.body, database);
    AppendLine(greeting.body, {});
    const Frame frame = FrameReply(greeting, {});
    return frame.head + frame.body;
}

Responder::Replies Responder::Answer() {
    try {
        if (request_.code != kLoginRequest && session_.user.isEmpty()) throw Refusal(Refusal::NotAuthorised);
        if (request_.Has(u"Project") && database_.IsDenied(Path())) throw Refusal(Refusal::Denied);
        for (const QStringView target : {QStringView(u"Share-Project"), QStringView(u"MoveTo-Project")}) {
            if (request_.Has(target) && database_.IsDenied(Required(target))) throw Refusal(Refusal::Denied);
        }
        Dispatch();
        if (replies_.empty()) Reply(kSuccess);
    } catch (const Refusal& refusal) {
        replies_.push_back({.code = refusal.code, .body = refusal.code == Refusal::Failed ? ToWire(refusal.text) : ""});
    }
    return std::move(replies_);
}

void Responder::Dispatch() {
    const QString& user = session_.user;
    switch (request_.code) {
        case kLoginRequest: return LogIn();
        case 101: return ListTree();
        case 102: return ListFiles();
        case 103: return CreateProject();
        case 104: return AddFile();
        case 105: return GetFile();
        case 106: return CheckOutFile();
        case 107: return UndoCheckOut();
        case 108: return ListFileHistory();
        case 109: return database_.Label(ItemPath(), Required(u"Label"), user, Log());
        case 110: return CheckIn();
        case 111: return GetProject();
        case 112: return void(NamedFile());
        case 113: return Delete();
        case 114: return database_.Rename(ItemPath(), Required(u"Name"), user);
        case 115: return CheckOutProject();
        case 116: return ShareFile();
        case 117: return ListProjectHistory();
        case 118:
            database_.Pin(NamedFile().Path(), Required(u"Version").toInt());
            return void(ReplyAbout(kSuccess, NamedFile(), NamedFile().Version()));
        case 119:
            database_.Unpin(NamedFile().Path());
            return void(ReplyAbout(kSuccess, NamedFile(), NamedFile().Version()));
        case 120: return Deploy();
        case 121: return database_.Branch(NamedFile().Path(), user, Log());
        case 122: return ListCheckouts();
        case 123: return;
        case 124: return void(options_.users[user.toLower()] = Required(u"Password"));
        case 125: return ShareProject();
        case 126: return NamesFile() ? DescribeFile() : DescribeProject();
        case 127: return database_.Recover(Path(), user);
        case 128: return database_.Purge(Path(), user);
        case 129: return database_.Move(NamedProject().Path(), Required(u"MoveTo-Project"), user);
        case 130: return database_.Move(NamedFile().Path(), Required(u"MoveTo-Project"), user);
        case 131: return ListBugs();
        case 132: return UpdateBugs();
        default: throw Refusal(Refusal::NotUnderstood);
    }
}

void Responder::LogIn() {
    const QString user = Required(u"Username");
    if (Required(u"Protocol-Version") != "2.0") throw Refusal(Refusal::WrongProtocol);
    if (!options_.databases.contains(Required(u"Database"), Qt::CaseInsensitive)) throw Refusal(Refusal::NoDatabase);
    if (!options_.users.contains(user.toLower())) throw Refusal(Refusal::NotAuthorised);
    if (options_.users.value(user.toLower()) != Required(u"Password")) throw Refusal(Refusal::WrongPassword);

    session_ = {.user = user};
    WireMessage& reply = Reply(kSuccess);
    if (options_.vss6Build) reply.Add("VSS6 Build", "yes");
    if (options_.pinStatus) reply.Add("Support-Pin-Status", {});
    if (options_.bugTracking) reply.Add("Support-Bug-Tracking", {});
}

void Responder::CreateProject() {
    const auto [parent, name] = database_.GetPlace(Path());
    if (parent->Holds(name)) throw Refusal(Refusal::CannotAdd);
    database_.AddProject(Path(), session_.user, Log());
    Reply(kSuccess).Add("Project", NamedProject().Path());
}

void Responder::AddFile() {
    const QString path = JoinPath(NamedProject().Path(), Required(u"File"));
    Required(u"Content-Length");
    database_.AddFile(path, request_.body, session_.user, Log());
    if (request_.Header(u"Client-Cookie") == "Checkout Files" || request_.Header(u"Keep-Checked-Out") == "yes") {
        database_.CheckOut(path, session_.user);
    }
    TakeModifiedTime(NamedFile());
    ReplyAbout(kAdded, NamedFile(), 1);
}

void Responder::GetFile() {
    const Link& link = NamedFile();
    const int version = request_.Has(u"Version") ? request_.Header(u"Version").toInt() : link.Version();
    if (version < 1 || version > link.file->Latest()) throw Refusal(Refusal::InvalidVersion);
    SendFile(link, version);
}

void Responder::GetProject() {
    const bool byLabel = request_.Has(u"Label");
    const QString label = request_.Header(u"Label");
    if (byLabel && label.isEmpty()) throw Refusal(Refusal::InvalidLabel);

    bool labelExists = false;
    for (const Project* project : NamedProjects()) {
        const Event* projectLabel = byLabel ? FindLabel(project, label) : nullptr;
        labelExists |= projectLabel != nullptr;
        for (const auto& [name, link] : project->files) {
            int version = link.Version();
            if (byLabel) {
                const Event* own = FindLabel(link.file->labels, label);
                version = own || projectLabel ? VersionAt(*link.file, own ? *own : *projectLabel) : 0;
            }
            if (version > 0 && !database_.IsDenied(link.Path())) SendFile(link, version);
        }
    }
    if (byLabel && !labelExists && replies_.empty()) throw Refusal(Refusal::InvalidLabel);
    Reply(kSuccess);
}

void Responder::CheckOutFile() {
    const Link& link = NamedFile();
    if (link.pin) throw Refusal(Refusal::Pinned);
    if (!MayCheckOut(link)) throw Refusal(Refusal::CannotLock);
    database_.CheckOut(link.Path(), session_.user, Log());
    ReplyAbout(kCheckedOut, link, link.Version());
}

// A file that cannot be locked is only sent, and the stream then ends in failure.
void Responder::CheckOutProject() {
    bool lockedAll = true;
    for (const auto& [name, link] : NamedProject().files) {
        if (database_.IsDenied(link.Path())) continue;
        SendFile(link, link.Version());
        if (link.pin || !MayCheckOut(link)) {
            lockedAll = false;
            continue;
        }
        database_.CheckOut(link.Path(), session_.user, Log());
        ReplyAbout(kCheckedOut, link, link.Version());
    }
    if (!lockedAll) throw Refusal(Refusal::Failed);
    Reply(kSuccess);
}

void Responder::UndoCheckOut() {
    const Link& link = NamedFile();
    database_.UndoCheckOut(link.Path(), session_.user);
    ReplyAbout(kUndone, link, link.Version());
}

void Responder::CheckIn() {
    const Link& link = NamedFile();
    Required(u"Content-Length");
    Checkout* held = link.file->HeldBy(session_.user);
    if (!held) throw Refusal(Refusal::NotLocked);
    if (link.pin) throw Refusal(Refusal::Pinned);
    if (std::exchange(held->newestSeen, link.Version()) < link.Version()) {
        ReplyAbout(kMergeNeeded, link, link.Version());
        return;
    }
    database_.CheckIn(link.Path(), request_.body, session_.user, Log());
    if (request_.Header(u"Keep-Checked-Out") == "yes") database_.CheckOut(link.Path(), session_.user);
    TakeModifiedTime(link);
    ReplyAbout(kCheckedIn, link, link.Version());
}

void Responder::Delete() {
    const QString path = ItemPath();
    const bool permanent = Required(u"Permanent") == "Yes";
    database_.Delete(path, session_.user);
    if (permanent) database_.Purge(path, session_.user);
}

void Responder::ShareFile() {
    ShareInto(NamedFile(), Required(u"Share-Project"));
}

void Responder::ShareProject() {
    const Project& source = NamedProject();
    const Project& parent = database_.GetProject(Required(u"Share-Project"));
    const QString name = request_.Has(u"New Project Name") ? Required(u"New Project Name") : source.name;
    if (name.isEmpty() || name.contains('/') || parent.Holds(name)) throw Refusal(Refusal::CannotAdd);

    for (const Project* project : NamedProjects()) {
        const QString copy = JoinPath(parent.Path(), name) + '/' + project->Path().sliced(source.Path().size());
        database_.AddProject(copy, session_.user, Log());
        for (const auto& file : project->files) ShareInto(file.second, copy);
    }
    Reply(kSuccess);
}

void Responder::Deploy() {
    const QString path = ItemPath();
    const Project* project = &NamedProject();
    while (project && project->deployDirectory.isEmpty()) project = project->parent;
    if (!project) throw Refusal(Refusal::Failed, path + " is not part of a web site.");
    database_.deployed_ << path;
}

void Responder::UpdateBugs() {
    RequireBugTracker();
    for (const QString& id : Required(u"Bug-IDs").split(QRegularExpression("\\D"), Qt::SkipEmptyParts)) {
        ServerBug& bug = database_.GetBug(id.toInt());
        ++bug.updates;
        bug.resolved |= request_.Header(u"Resolve-Bugs") == "yes";
        if (!Log().isEmpty()) bug.comments << Log();
        bug.files << FromWire(request_.body).split("\r\n", Qt::SkipEmptyParts);
    }
}

QString Responder::Required(QAnyStringView name) const {
    if (!request_.Has(name)) throw Refusal(Refusal::MissingHeader);
    return request_.Header(name);
}

QString Responder::ProjectPath() const {
    if (request_.code != 127 && request_.code != 128) return Required(u"Project");
    const QStringList projects = request_.Values(u"Project");
    if (projects.size() != 2 || projects.front() != "/") throw Refusal(Refusal::MissingHeader);
    return projects.back();
}

QString Responder::Path() const {
    return NamesFile() ? JoinPath(ProjectPath(), Required(u"File")) : ProjectPath();
}

QString Responder::ItemPath() const {
    return NamesFile() ? NamedFile().Path() : NamedProject().Path();
}

Project& Responder::NamedProject() const {
    return database_.GetProject(ProjectPath());
}

Link& Responder::NamedFile() const {
    return database_.GetFile(JoinPath(ProjectPath(), Required(u"File")));
}

std::vector<Project*> Responder::NamedProjects() const {
    std::vector<Project*> projects = NamedProject().Tree(request_.Has(u"Recursive"));
    std::erase_if(projects, [&](const Project* project) { return database_.IsDenied(project->Path()); });
    return projects;
}

void Responder::RequireBugTracker() {
    if (!options_.bugTracking) throw Refusal(Refusal::NoBugTracker);
    if (!options_.bugLogin || session_.knownToBugTracker) return;
    session_.knownToBugTracker = request_.Header(u"Bug-Tracking-Username") == options_.bugLogin->user &&
                                 request_.Header(u"Bug-Tracking-Password") == options_.bugLogin->password;
    if (!session_.knownToBugTracker) throw Refusal(Refusal::BugLoginNeeded);
}

bool Responder::MayCheckOut(const Link& link) const {
    if (const Checkout* own = link.file->HeldBy(session_.user)) return own->project == link.project;
    return options_.multipleCheckouts || link.file->checkouts.empty();
}

const Checkout* Responder::ShownCheckout(const Link& link) const {
    if (const Checkout* own = link.file->HeldBy(session_.user)) return own;
    return link.file->checkouts.empty() ? nullptr : &link.file->checkouts.front();
}

void Responder::TakeModifiedTime(const Link& link) const {
    if (request_.Has(u"Mod Time")) link.file->revisions.back().modified = request_.Header(u"Mod Time");
}

void Responder::ShareInto(const Link& link, const QString& project) {
    const QString path = JoinPath(project, link.name);
    database_.Share(link.Path(), project, session_.user);
    if (request_.Has(u"Branch After Share")) database_.Branch(path, session_.user);
    const Link& shared = database_.GetFile(path);
    SendFile(shared, shared.Version());
}

WireMessage& Responder::ReplyAbout(Code code, const Link& link, int version) {
    const Revision& revision = link.file->revisions[version - 1];
    WireMessage& reply = Reply(code);
    reply.headers = {{"Project", link.project->Path()},
                     {"File", link.name},
                     {"Version", QString::number(version)},
                     {"Date", revision.event.date}};
    if (const Checkout* checkout = ShownCheckout(link)) {
        reply.Add("Locked-By", checkout->event.user);
        reply.Add("Locked-Project", checkout->project->Path());
    }
    if (request_.Has(u"Mod Time")) reply.Add("Mod Time", revision.modified);
    return reply;
}

void Responder::SendFile(const Link& link, int version) {
    if (Checkout* held = link.file->HeldBy(session_.user)) held->newestSeen = std::max(held->newestSeen, version);
    ReplyAbout(kFile, link, version).body = link.file->revisions[version - 1].contents;
}

}  // namespace test
