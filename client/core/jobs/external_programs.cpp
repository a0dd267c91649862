#include "client/core/jobs/external_programs.h"

#include <algorithm>

#include "client/core/text.h"
#include "platform/programs.h"

namespace ryx {
namespace {

QString ConfiguredProgram(const Settings& settings, const Tool& tool) {
    const QString program = settings.Get(tool);
    return program.isEmpty() || EqualsIgnoringCase(program, QString(word::kBuiltInDiff)) ? BuiltInDiffTool() : program;
}

// Without this check, a configured text of nothing but blanks would run the first file as a program.
bool Start(const QStringList& program, const QStringList& arguments, std::function<void(int)> onExit = {}) {
    return !program.isEmpty() && platform::StartProgram(program + arguments, std::move(onExit));
}

// Our own tool edits the baseline into the result, with the user's lines on its left. Others get three plain paths.
QStringList MergeArguments(const QStringList& program, const MergeJob& job, const QString& copy) {
    const QString working = job.File().LocalPath();
    const auto isOurTool = [](const QString& word) { return word.section('/', -1) == "kvdm"; };
    if (std::ranges::none_of(program, isOurTool)) return {working, job.BaselineFile(), job.LatestFile()};

    QStringList arguments{"/ro1", "/ro3", "/merge"};
    arguments << "/title1:Your working version"
              << "/title2:Merge Result"
              << "/title3:Latest version in VSS";
    return arguments << "/result:" + working << copy << job.BaselineFile() << job.LatestFile();
}

}  // namespace

ExternalPrograms::ExternalPrograms(const Workspace& workspace, BusyBracket& bracket, std::function<void()> wake)
    : workspace_(workspace), bracket_(bracket), mailbox_(std::make_shared<Mailbox>(std::move(wake))) {}

ExternalPrograms::~ExternalPrograms() {
    mailbox_->Close();
}

bool ExternalPrograms::LaunchFileDiff(const std::shared_ptr<DiffJob>& job, DiffJob::Side side, const FileReply& reply) {
    if (!job->Store(workspace_.ui, side, reply)) return false;
    return !job->IsComplete() || LaunchDiff(kDiffProgram, job->File(DiffJob::kLeft), job->File(DiffJob::kRight), job);
}

bool ExternalPrograms::LaunchDiff(const Tool& tool, const QString& left, const QString& right,
                                  std::shared_ptr<void> temporaries) {
    const QString program = ConfiguredProgram(workspace_.app.settings, tool);
    if (Start(platform::ProgramWords(program), {left, right}, [kept = std::move(temporaries)](int) {})) return true;
    workspace_.ui.ShowMessage("Unable to execute diff program: " + program, Severity::Plain);
    return false;
}

void ExternalPrograms::LaunchMerge(const std::shared_ptr<MergeJob>& job, requests::MergeInput input,
                                   const FileReply& reply) {
    const bool stored = input == requests::MergeInput::VisualLatest ? job->StoreLatest(workspace_.ui, reply)
                                                                    : job->StoreBaseline(workspace_.ui, reply);
    if (stored && job->IsComplete()) RunMergeProgram(job);
}

void ExternalPrograms::RunMergeProgram(const std::shared_ptr<MergeJob>& job) {
    UserInterface& ui = workspace_.ui;
    const QString working = job->File().LocalPath();
    const auto contents = platform::ReadFile(working);
    if (!contents) return ui.ShowMessage("Unable to open file: " + working, Severity::Error);

    const QString copy =
        job->Folder().PathOf(QString("Temp_Version_%1_").arg(job->BaselineVersion()) + job->File().name);
    if (!platform::ReplaceFile(copy, *contents, {.sync = true})) {
        return ui.ShowMessage("Unable to create file: " + copy, Severity::Error);
    }

    const QString program = ConfiguredProgram(workspace_.app.settings, kMergeProgram);
    const QStringList words = platform::ProgramWords(program);
    const auto onExit = [this, mailbox = mailbox_, job, copy, before = platform::StatFile(working)](int) {
        mailbox->Post([this, job, copy, before] { FinishMerge(*job, copy, before); });
    };
    // Once the program has saved, the copy alone holds the user's own lines. It stays unless the user says otherwise.
    job->Folder().Keep();
    if (Start(words, MergeArguments(words, *job, copy), onExit)) return;
    job->Folder().Keep(false);
    ui.ShowMessage("Unable to execute merge program: " + program, Severity::Plain);
}

void ExternalPrograms::FinishMerge(MergeJob& job, const QString& copy,
                                   const std::optional<platform::FileInfo>& before) {
    const QString working = job.File().LocalPath();
    const bool resolved = workspace_.ui.Ask("Have all conflicts been resolved?");
    const bool unchanged = platform::ReadFile(working) == platform::ReadFile(copy);
    if (resolved) {
        // Recorded as merged, a file that the program never saved would be checked in over the other user's change.
        if (unchanged && platform::StatFile(working) == before) {
            workspace_.ui.ReportFailure("The merge program did not save " + working + ", so it still needs a merge");
        } else {
            const BusyShare busy = bracket_.BeginBusy();
            RecordMerge(workspace_, job);
        }
    } else if (!unchanged) {
        workspace_.NoteChanged(job.File());
        return workspace_.ui.ReportFailure("Your version of " + working + " from before the merge is kept as " + copy);
    }
    job.Folder().Keep(false);
}

void ExternalPrograms::OpenFileInEditor(const QString& path, const QString& editor) {
    Open(path, editor, nullptr);
}

void ExternalPrograms::ViewFetchedFile(std::shared_ptr<platform::TempFolder> folder, const FileReply& reply,
                                       const QString& editor) {
    const QString path = folder->PathOf(reply.name);
    if (!platform::ReplaceFile(path, reply.contents, {.readOnly = true})) {
        return workspace_.ui.ShowMessage("Unable to create temp file for viewing", Severity::Error);
    }
    Open(path, editor, folder);
    // Many editors hand the file to a running copy of themselves and end at once.
    viewerFolders_.push_back(std::move(folder));
}

void ExternalPrograms::Open(const QString& path, const QString& editor,
                            const std::shared_ptr<platform::TempFolder>& folder) {
    if (!editor.isEmpty()) {
        if (Start(platform::ProgramWords(editor), {path}, [folder](int) {})) return;
        return workspace_.ui.ShowMessage("Unable to execute editor: " + editor, Severity::Plain);
    }

    const auto onNoProgram = [this, mailbox = mailbox_, path] {
        mailbox->Post([this, path, textEditor = platform::PlainTextEditor()] { OpenAsPlainText(textEditor, path); });
    };
    if (!platform::OpenWithDesktop(path, onNoProgram)) {
        workspace_.ui.ShowMessage("An unknown error has occured while attempting to view this file", Severity::Plain);
    }
}

void ExternalPrograms::OpenAsPlainText(const QStringList& editor, const QString& path) {
    if (Start(editor, {path})) return;
    workspace_.ui.ShowMessage("Unable to execute editor: " + editor.value(0, "notepad"), Severity::Plain);
}

}  // namespace ryx
