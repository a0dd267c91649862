#include "client/workbench/commands/check_in_commands.h"

#include "client/workbench/commands/check_outs.h"

namespace ryx {
namespace {

using Subject = CCheckInDlg::Subject;

Subject SubjectOf(const QStringList& files) {
    return files.size() == 1 ? Subject::OneFile : Subject::SeveralFiles;
}

}  // namespace

CheckInCommands::CheckInCommands(const CommandContext& context) : context_(context), session_(context.session) {
    connect(&session_, &Session::busyChanged, this, &CheckInCommands::FollowSession);
    connect(&session_, &Session::connectedChanged, this, &CheckInCommands::FollowSession);
}

void CheckInCommands::OnCheckIn() {
    const Selection selection = context_.selection();
    if (!context_.EnsureWorkingFolder(selection.project)) return;

    const auto checkIn = [this, selection](const SharedOperation& operation) {
        const auto step = [this, operation](const WorkingFile& file) { return CheckInIfHeld(file, operation); };
        if (!selection.tree) return ForEachListedFile(session_, selection.project, selection.files, step);
        ForEachFileOfProjects(session_, selection.project,
                              {.cookie = cookie::kCheckinFiles, .recursive = operation->answer.recursive}, step);
    };
    OpenDialog(selection.tree ? Subject::Project : SubjectOf(selection.files),
               {selection.project, selection.tree ? QString() : selection.files.value(0)}, checkIn);
}

void CheckInCommands::CheckInFoundFiles(const QStringList& paths, std::function<void()> onConfirmed) {
    OpenDialog(SubjectOf(paths), SplitAtLastSeparator(paths.value(0)),
               [this, paths, onConfirmed = std::move(onConfirmed)](const SharedOperation& operation) {
                   for (const QString& path : paths) {
                       const auto [project, name] = SplitAtLastSeparator(path);
                       CheckInFile(session_.Locate(project, name), operation);
                   }
                   onConfirmed();
               });
}

void CheckInCommands::OpenDialog(Subject subject, const SplitPath& toCompare,
                                 std::function<void(const SharedOperation&)> checkIn) {
    auto* dialog = new CCheckInDlg(session_.App(), subject, context_.window);
    if (auto* replaced = context_.dialogs.Find<CCheckInDlg>(Modeless::CheckIn)) dialog->TakeTypedText(*replaced);
    connect(dialog, &CCheckInDlg::browseRequested, this, &CheckInCommands::bugListRequested);
    connect(dialog, &CCheckInDlg::diffRequested, this,
            [this, toCompare] { emit diffRequested(toCompare.parent, toCompare.name); });
    // The check-in may ask questions, and must not do so from inside a dialog that is about to delete itself.
    connect(dialog, &QDialog::accepted, this, [this, dialog, checkIn = std::move(checkIn)] {
        session_.WhenIdle([this, checkIn, answer = dialog->Answer()] { CheckInSelection(answer, checkIn); });
    });
    context_.dialogs.Show(Modeless::CheckIn, dialog);
    FollowSession();
}

void CheckInCommands::CheckInSelection(const CheckInAnswer& answer,
                                       const std::function<void(const SharedOperation&)>& checkIn) {
    const BusyShare busy = session_.BeginBusy();
    const auto operation = std::make_shared<Operation>(Operation{answer});
    checkIn(operation);
    if (answer.bugs.ids.isEmpty()) return;
    session_.WhenIdle([this, operation] {
        if (!operation->anyCheckedIn) return;
        session_.Send(requests::UpdateBugs(operation->answer.bugs, operation->answer.comment),
                      {.cache = CacheUse::Untouched});
    });
}

bool CheckInCommands::CheckInIfHeld(const WorkingFile& file, const SharedOperation& operation) {
    if (ConfirmCheckOut(context_, file, tr("checkin"))) CheckInFile(file, operation);
    return true;
}

void CheckInCommands::CheckInFile(const WorkingFile& file, const SharedOperation& operation) {
    const auto upload = ReadUpload(session_.App(), file.LocalPath());
    if (!upload) {
        const QString shown = file.folder.isEmpty() ? file.name : file.LocalPath();
        return session_.User().ReportFailure(tr("Unable to open file: %1").arg(shown));
    }

    const CheckInAnswer& answer = operation->answer;
    const requests::CheckInOptions options{
        .comment = answer.comment, .keepCheckedOut = answer.keepCheckedOut, .removeLocalCopy = answer.removeLocalCopy};
    session_.Send(requests::CheckIn(file.project, file.name, *upload, options),
                  {.sent = Fingerprint::Of(upload->contents),
                   .onSuccess = [operation](const CProtocolMessage&) { operation->anyCheckedIn = true; }});
}

void CheckInCommands::FollowSession() {
    auto* dialog = context_.dialogs.Find<CCheckInDlg>(Modeless::CheckIn);
    if (!dialog) return;
    dialog->SetReady(session_.IsConnected() && !session_.IsBusy());
    dialog->SetBusyCursor(session_.IsBusy());
}

}  // namespace ryx
