#include <zlib.h>

#include <algorithm>
#include <functional>

#include "tests/support/server/responder.h"

// The replies that only describe the database.
namespace test {

using namespace stored;

namespace {

struct HistoryRow {
    QString title;  // A version or a name.
    const Event* event;
};

void AppendLines(QByteArray& body, std::initializer_list<QString> lines) {
    for (const QString& line : lines) AppendLine(body, line);
}

void AppendTree(QByteArray& body, const Project& project) {
    AppendLine(body, project.name);
    for (const auto& child : project.children) AppendTree(body, *child.second);
    AppendLine(body, {});
}

QByteArray FormatHistory(std::vector<HistoryRow> rows, bool withLabelComments) {
    std::ranges::stable_sort(rows, std::greater(), [](const HistoryRow& row) { return row.event->sequence; });
    QByteArray body;
    for (const auto& [title, event] : rows) {
        const bool isLabelComment = withLabelComments && !event->label.isEmpty();
        AppendLines(body, {title, event->user, event->date, isLabelComment ? QString() : event->comment, event->label});
        if (withLabelComments) AppendLine(body, isLabelComment ? event->comment : QString());
        AppendLine(body, event->action);
    }
    return body;
}

// "MM/DD/YYYY ..." as a text that sorts by day.
QString Day(const QString& date) {
    return date.mid(6, 4) + date.left(5);
}

qint32 Checksum(const QByteArray& contents) {
    return qint32(::crc32_z(0, reinterpret_cast<const Bytef*>(contents.data()), contents.size()));
}

}  // namespace

void Responder::ListTree() {
    const Project& project = NamedProject();
    AppendTree(Reply(kTree).body, project);
}

void Responder::ListFiles() {
    const Project& project = NamedProject();
    const bool withPins = options_.pinStatus && request_.Has(u"Send-Pin-Status");
    const bool withDates = !request_.Has(u"Ignore-Remote-Dates");
    const bool withChecksums = request_.Has(u"Send-Checksum");
    const bool withShares = request_.Has(u"Send Share Info");

    WireMessage& reply = Reply(kFileList);
    if (withPins) reply.Add("Pin-Status", "yes");
    if (withChecksums) reply.Add("Send-Checksum", "yes");
    if (!project.deployDirectory.isEmpty()) reply.Add("Deploy-Directory", project.deployDirectory);
    for (const auto& [name, link] : project.files) {
        const Checkout* checkout = ShownCheckout(link);
        AppendLines(reply.body, {name, QString::number(link.Version())});
        if (withPins) AppendLine(reply.body, QString::number(link.pin ? link.pin : -1));
        AppendLine(reply.body, withDates ? link.Current().event.date : QString());
        AppendLine(reply.body, checkout ? checkout->event.user : QString());
        AppendLine(reply.body, checkout ? checkout->project->Path() : QString());
        if (withChecksums) AppendLine(reply.body, QString::number(Checksum(link.Current().contents)));
        if (withShares) AppendLine(reply.body, QString::number(link.file.use_count()));
    }
}

void Responder::ListFileHistory() {
    const Link& link = NamedFile();
    const File& file = *link.file;
    std::vector<HistoryRow> rows;
    rows.reserve(file.Latest() + file.labels.size());
    for (int i = 0; i < file.Latest(); ++i) rows.push_back({QString::number(i + 1), &file.revisions[i].event});
    for (const Event& label : file.labels) rows.push_back({{}, &label});
    for (const Project* project = link.project; project; project = project->parent) {
        for (const Event& event : project->events) {
            if (!event.label.isEmpty() && event.sequence > file.revisions.front().event.sequence) {
                rows.push_back({{}, &event});
            }
        }
    }
    Reply(kFileHistory).body = FormatHistory(std::move(rows), options_.vss6Build);
}

void Responder::ListProjectHistory() {
    const QString top = NamedProject().Path();
    const qsizetype prefix = JoinPath(top, {}).size();
    std::vector<HistoryRow> rows;
    for (const Project* project : NamedProjects()) {
        const QString path = project->Path();
        for (const Event& event : project->events) rows.push_back({path == top ? top : path.sliced(prefix), &event});
        if (request_.Has(u"Ignore-Files")) continue;
        for (const auto& [name, link] : project->files) {
            const QString title = JoinPath(path, name).sliced(prefix);
            for (const Revision& revision : link.file->revisions) rows.push_back({title, &revision.event});
            for (const Event& label : link.file->labels) rows.push_back({title, &label});
        }
    }

    const QString from = Day(request_.Header(u"From-Date"));
    const QString to = Day(request_.Header(u"To-Date"));
    std::erase_if(rows, [&](const HistoryRow& row) {
        const QString day = Day(row.event->date);
        return day < from || (!to.isEmpty() && day > to);
    });
    Reply(kProjectHistory).body = FormatHistory(std::move(rows), options_.vss6Build);
}

void Responder::ListCheckouts() {
    const QString user = request_.Header(u"Search String");
    QByteArray body;
    for (const Project* project : NamedProjects()) {
        for (const auto& [name, link] : project->files) {
            for (const Checkout& checkout : link.file->checkouts) {
                if (checkout.project != project || (!user.isEmpty() && !SameName(checkout.event.user, user))) continue;
                AppendLines(body, {checkout.event.user, project->Path() + '/' + name});
            }
        }
    }
    Reply(kCheckouts).body = body;
}

void Responder::ListBugs() {
    RequireBugTracker();
    QByteArray& body = Reply(kBugs).body;
    for (const ServerBug& bug : database_.bugs_) {
        if (bug.resolved) continue;
        AppendLines(body, {QString::number(bug.id), bug.description, bug.details, bug.category, bug.type, bug.version,
                           bug.project, bug.priority, bug.milestone, bug.platform, bug.assignee, bug.reporter,
                           bug.createdOn, bug.lastModified, bug.timeEstimate});
    }
}

void Responder::DescribeFile() {
    const Link& link = NamedFile();
    const QByteArray& contents = link.Current().contents;
    const QStringList links = database_.Links(link.Path());

    WireMessage& reply = ReplyAbout(kProperties, link, link.Version());
    reply.Add("Type", contents.contains('\0') ? "Binary" : "Text");
    reply.Add("Size", QString::number(contents.size()));
    reply.Add("Num-Checkouts", QString::number(link.file->checkouts.size()));
    reply.Add("Num-Links", QString::number(links.size()));
    for (const Checkout& checkout : link.file->checkouts) {
        AppendLines(reply.body, {checkout.event.user, QString::number(checkout.version), checkout.event.date,
                                 checkout.project->Path(), checkout.event.comment});
    }
    for (const QString& path : links) AppendLine(reply.body, path);
}

void Responder::DescribeProject() {
    const Project& project = NamedProject();
    WireMessage& reply = Reply(kProperties);
    reply.headers = {{"Version", QString::number(project.events.size())},
                     {"Date", project.events.back().date},
                     {"Num-Files", QString::number(project.files.size())},
                     {"Num-Deleted-Files", QString::number(project.deletedFiles.size())},
                     {"Num-Projects", QString::number(project.children.size())},
                     {"Num-Deleted-Projects", QString::number(project.deletedChildren.size())}};
    for (const auto& child : project.deletedChildren) AppendLine(reply.body, '$' + child.first);
    for (const auto& file : project.deletedFiles) AppendLine(reply.body, file.first);
}

}  // namespace test
