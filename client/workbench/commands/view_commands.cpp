#include "client/workbench/commands/view_commands.h"

#include "client/dialogs/files/view_edit_file_dlg.h"

namespace ryx {
namespace {

ViewEditChoice StoredChoice(const Settings& settings) {
    return {.useProgram = settings.Get(kUseEditProgram),
            .program = settings.Get(kEditProgram),
            .shiftOnly = !settings.Get(kFileEditAndViewDialog)};
}

QString EditorOf(const ViewEditChoice& choice) {
    return choice.useProgram ? choice.program : QString();
}

}  // namespace

void ViewCommands::OnDoubleClick() {
    const bool edit = context_.settings.Is(kDoubleClickFiles, word::kEditFile);
    const bool view = context_.settings.Is(kDoubleClickFiles, word::kViewFile);
    OpenSelectedFile(edit ? Intent::Edit : Intent::View, edit || view ? Ask::Never : Ask::Always);
}

void ViewCommands::ViewFile(const WorkingFile& file) {
    ViewFile(file, EditorOf(StoredChoice(context_.settings)));
}

void ViewCommands::OpenSelectedFile(Intent intent, Ask ask) {
    const Selection selection = context_.selection();
    if (!selection.idle || selection.files.isEmpty()) return;
    const WorkingFile file = session_.Locate(selection.project, selection.files.first());
    // Without the server only the user's own checked-out copy can be opened.
    if (!selection.connected && !session_.Files().IsCheckedOutHere(file)) return;

    ViewEditChoice choice = StoredChoice(context_.settings);
    choice.edit = intent == Intent::Edit;
    if (ask == Ask::Always || (ask == Ask::AndRemember && context_.ShowsOptions(kFileEditAndViewDialog))) {
        CViewEditFileDlg dialog(choice, context_.window);
        if (!dialog.Run()) return;
        choice = dialog.Choice();
        if (ask == Ask::AndRemember) context_.settings.Set(kFileEditAndViewDialog, !choice.shiftOnly);
    }
    const QString editor = EditorOf(choice);
    if (choice.edit) return EditFile(file.project, file.name, editor);
    // The database's copy needs the server, and offline the user is told so.
    context_.WhenReady([=, this] { ViewFile(file, editor); });
}

void ViewCommands::ViewFile(const WorkingFile& file, const QString& editor) {
    const std::shared_ptr folder = platform::TempFolder::Create();
    if (!folder) return session_.User().ReportFailure(QObject::tr("Unable to create temp directory for editor"));
    const requests::GetFileOptions options{.checkoutProject = false,
                                           .modTime = requests::WantsModTime(context_.settings)};
    const auto view = [=, this](const FileReply& reply) { session_.Programs().ViewFetchedFile(folder, reply, editor); };
    session_.Send(requests::GetFile(file.project, file.name, options), {.cache = CacheUse::Untouched, .onFile = view});
}

void ViewCommands::EditFile(const QString& project, const QString& name, const QString& editor) {
    if (!context_.EnsureWorkingFolder(project)) return;
    const WorkingFile file = session_.Locate(project, name);
    const auto open = [=, this] { session_.Programs().OpenFileInEditor(file.LocalPath(), editor); };
    if (session_.Files().IsCheckedOutHere(file)) return open();

    // The editor must not see the file before a fetch or merge that follows the check-out has settled it.
    const FileCheckOut checkOut{.forEditing = true,
                                .dontGetLocalCopy = context_.settings.Get(kDontReplaceLocalCopy),
                                .onCheckedOut = [=, this] { session_.WhenIdle(open); }};
    get_.CheckOutFile(project, name, checkOut, context_.NewPolicy());
}

}  // namespace ryx
