#include "client/core/protocol/requests.h"

#include "client/core/protocol/compression.h"
#include "client/core/protocol/wire_text.h"

namespace ryx::requests {
namespace {

constexpr QLatin1String kKeepCheckedOut("Keep-Checked-Out");
constexpr QLatin1String kSendCheckoutProject("Send-Checkout-Project");

// Adds headers in the order of the calls.
class Builder {
public:
    explicit Builder(Code code) { request_.code = code; }
    Builder(Code code, const QString& project, const QString& file = {}) : Builder(code) {
        Add(header::kProject, project).IfAny(header::kFile, file);
    }

    Builder& Add(QAnyStringView name, const QString& value = {}) {
        request_.AddHeader(name, value);
        return *this;
    }
    Builder& If(bool wanted, QAnyStringView name, const QString& value = "yes") {
        return wanted ? Add(name, value) : *this;
    }
    Builder& IfAny(QAnyStringView name, const QString& value) { return If(!value.isEmpty(), name, value); }

    Builder& Cookie(const QString& cookie) { return IfAny(header::kClientCookie, cookie); }
    Builder& Comment(const QString& comment) { return IfAny(header::kLog, RemoveLineFeeds(comment)); }
    Builder& AskForActions() { return Add("Send-Action", "yes").Add("Send Label Comment", "yes"); }

    Builder& Body(const Upload& upload) {
        request_.body = upload.compress ? CompressBody(upload.contents) : upload.contents;
        If(upload.compress, header::kOriginalSize, QString::number(upload.contents.size()));
        if (upload.modified) Add(header::kModTime, FormatServerDate(*upload.modified));
        return Add(header::kContentLength, QString::number(request_.body.size()));
    }

    operator CProtocolMessage() { return std::move(request_); }

private:
    CProtocolMessage request_;
};

// Names the root before the item's project.
CProtocolMessage AboutDeletedItem(Code code, const QString& project, const QString& file) {
    return Builder(code).Add(header::kProject, "/").Add(header::kProject, project).IfAny(header::kFile, file);
}

}  // namespace

CProtocolMessage Login(const QString& database, const QString& userName, const QString& password) {
    return Builder(Code::Login)
        .Add(header::kProtocolVersion, "2.0")
        .Add("Database", database)
        .Add("Username", userName)
        .Add(header::kPassword, password);
}

CProtocolMessage KeepAlive() {
    return Builder(Code::KeepAlive);
}

CProtocolMessage ChangePassword(const QString& password) {
    return Builder(Code::ChangePassword).Add(header::kPassword, password);
}

CProtocolMessage GetProjectTree(const QString& project, QLatin1String cookie) {
    return Builder(Code::GetProjectTree, project).Cookie(cookie);
}

FileListOptions ClientFileListOptions(const CRyxApp& app, const QString& cookie) {
    return {.cookie = cookie,
            .remoteDates = app.settings.Get(kViewRemoteColumn),
            .shareInfo = app.settings.Get(kShowShareIcon) && app.capabilities.vss6Build,
            .pins = app.settings.Get(kDisplayPinStatus)};
}

CProtocolMessage GetFileList(const QString& project, const FileListOptions& options) {
    return Builder(Code::GetFileList, project)
        .Cookie(options.cookie)
        .Add(kSendCheckoutProject)
        .If(!options.remoteDates, header::kIgnoreRemoteDates)
        .If(options.shareInfo, header::kSendShareInfo)
        .If(options.checksums, header::kSendChecksum)
        .If(options.supportPins, header::kSupportPinStatus, {})
        .If(options.supportPins && options.pins, "Send-Pin-Status", {});
}

bool WantsModTime(const Settings& settings) {
    return settings.Is(kSetTimeLocalFiles, word::kTimeModification);
}

CProtocolMessage GetFile(const QString& project, const QString& file, const GetFileOptions& options) {
    return Builder(Code::GetFile, project, file)
        .If(options.checkoutProject, kSendCheckoutProject, {})
        .If(options.modTime, header::kModTime)
        .Cookie(options.cookie)
        .If(options.version > 0, header::kVersion, QString::number(options.version))
        .IfAny("Modified File", options.modifiedFile ? ToWord(*options.modifiedFile) : QString())
        .If(options.mergeInput == MergeInput::AutomaticBaseline, "Auto Merge Baseline File", {})
        .If(options.mergeInput == MergeInput::VisualBaseline, "GUI Merge Baseline File", {})
        .If(options.mergeInput == MergeInput::VisualLatest, "GUI Merge Latest File", {});
}

CProtocolMessage ReportCurrent(const QString& project, const QString& file) {
    return Builder(Code::ReportCurrent, project, file).Add(kSendCheckoutProject);
}

CProtocolMessage GetProject(const QString& project, const GetProjectOptions& options) {
    return Builder(Code::GetProject, project)
        .Cookie(options.cookie)
        .If(options.checkoutProject, kSendCheckoutProject, {})
        .IfAny(header::kLabel, options.label)
        .If(options.ignoreRemoteDates, header::kIgnoreRemoteDates)
        .If(options.recursive, header::kRecursive);
}

CProtocolMessage CheckOutProject(const QString& project, const QString& cookie) {
    return Builder(Code::CheckOutProject, project).Cookie(cookie);
}

CProtocolMessage CheckOutFile(const QString& project, const QString& file, const QString& cookie) {
    return Builder(Code::CheckOutFile, project, file).Add(kSendCheckoutProject).Cookie(cookie);
}

CProtocolMessage UndoCheckOut(const QString& project, const QString& file) {
    return Builder(Code::UndoCheckOut, project, file).Add(kSendCheckoutProject);
}

CProtocolMessage CheckIn(const QString& project, const QString& file, const Upload& upload,
                         const CheckInOptions& options) {
    return Builder(Code::CheckIn, project, file)
        .Body(upload)
        .Comment(options.comment)
        .If(options.removeLocalCopy, header::kClientCookie, cookie::kRemoveLocalCopy)
        .Add(kKeepCheckedOut, options.keepCheckedOut ? "yes" : "no")
        .Add(kSendCheckoutProject);
}

CProtocolMessage AddFile(const QString& project, const QString& file, const Upload& upload, const QString& comment,
                         bool checkOut, Program program) {
    return Builder(Code::AddFile, project, file)
        .Body(upload)
        .Comment(comment)
        .If(program == Program::Provider, kKeepCheckedOut, checkOut ? "yes" : "no")
        .Add(kSendCheckoutProject)
        .If(program == Program::Client && checkOut, header::kClientCookie, cookie::kCheckoutFiles);
}

CProtocolMessage CreateProject(const QString& project, const QString& comment) {
    return Builder(Code::CreateProject, project).Comment(comment);
}

CProtocolMessage Delete(const QString& project, const QString& file, bool permanent) {
    return Builder(Code::Delete, project, file).Add("Permanent", permanent ? "Yes" : "No");
}

CProtocolMessage Rename(const QString& project, const QString& file, const QString& newName) {
    return Builder(Code::Rename, project, file).Add(header::kName, newName);
}

CProtocolMessage Move(const QString& project, const QString& file, const QString& target) {
    return Builder(file.isEmpty() ? Code::MoveProject : Code::MoveFile, project, file)
        .Add(header::kMoveToProject, target);
}

CProtocolMessage Label(const QString& project, const QString& file, const QString& label, const QString& comment) {
    return Builder(Code::Label, project, file).Add(header::kLabel, label).Comment(comment);
}

CProtocolMessage Branch(const QString& project, const QString& file, const QString& comment) {
    return Builder(Code::Branch, project, file).Comment(comment);
}

CProtocolMessage Deploy(const QString& project, const QString& file, bool readOnly) {
    return Builder(Code::Deploy, project, file).If(readOnly, "Read-only", "Yes");
}

CProtocolMessage Pin(const QString& project, const QString& file, int version) {
    return Builder(Code::Pin, project, file).Add(header::kVersion, QString::number(version));
}

CProtocolMessage Unpin(const QString& project, const QString& file) {
    return Builder(Code::Unpin, project, file);
}

CProtocolMessage Recover(const QString& project, const QString& file) {
    return AboutDeletedItem(Code::Recover, project, file);
}

CProtocolMessage Purge(const QString& project, const QString& file) {
    return AboutDeletedItem(Code::Purge, project, file);
}

CProtocolMessage ShareFile(const QString& project, const QString& file, const QString& target, bool branch) {
    return Builder(Code::ShareFile, project, file)
        .Add(header::kShareProject, target)
        .Add(kSendCheckoutProject)
        .If(branch, header::kBranchAfterShare);
}

CProtocolMessage ShareProject(const QString& project, const QString& target, const ShareProjectOptions& options) {
    return Builder(Code::ShareProject, project)
        .Add(header::kFile)
        .Add(header::kShareProject, target)
        .Add(kSendCheckoutProject)
        .IfAny(header::kNewProjectName, options.newName)
        .If(options.branch, header::kBranchAfterShare)
        .If(options.recursive, header::kRecursive);
}

CProtocolMessage GetFileHistory(const QString& project, const QString& file) {
    return Builder(Code::GetFileHistory, project, file).AskForActions();
}

CProtocolMessage GetProjectHistory(const QString& project, const ProjectHistoryOptions& options) {
    return Builder(Code::GetProjectHistory, project)
        .AskForActions()
        .If(options.recursive, header::kRecursive)
        .If(!options.includeFiles, "Ignore-Files")
        .IfAny("From-Date", options.fromDate)
        .IfAny("To-Date", options.toDate);
}

CProtocolMessage GetProperties(const QString& project, const QString& file) {
    return Builder(Code::GetProperties, project, file);
}

CProtocolMessage SearchCheckOuts(const QString& project, bool recursive, const std::optional<QString>& user) {
    return Builder(Code::SearchCheckOuts, project)
        .If(recursive, header::kRecursive)
        .If(user.has_value(), "Search String", user.value_or(QString()));
}

CProtocolMessage ListBugs() {
    return Builder(Code::ListBugs);
}

CProtocolMessage UpdateBugs(const BugUpdate& update, const QString& comment, const std::vector<CheckedInFile>& files) {
    Builder request(Code::UpdateBugs);
    request.Comment(update.addComment ? comment : QString())
        .If(update.resolve, "Resolve-Bugs")
        .Add("Bug-IDs", update.ids);
    if (files.empty()) return request;

    QStringList lines;
    for (const CheckedInFile& file : files) lines << file.path << QString::number(file.version);
    return request.Body({EncodeWireText(lines.join("\r\n")).value_or(QByteArray())})
        .Add("Num-Files", QString::number(files.size()));
}

CProtocolMessage WithBugTrackingLogin(CProtocolMessage request, const BugTrackingLogin& login) {
    for (const auto& [name, value] : {CMessageHeader{"Bug-Tracking-Username", login.userName},
                                      CMessageHeader{"Bug-Tracking-Password", login.password}}) {
        request.RemoveHeader(name);
        request.AddHeader(name, value);
    }
    return request;
}

}  // namespace ryx::requests
