#include "kvd/kvdmgui/kvdmgui.h"

#include <algorithm>
#include <map>
#include <optional>

#include "kvd/kvdmgui/documents/doc_merge.h"
#include "kvd/kvdmgui/library.h"
#include "kvd/kvdmgui/window/body.h"
#include "kvd/kvdmgui/window/main_window.h"
#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {
namespace {

using enum DocumentKind;
using Panels = std::vector<PanelSpec*>;

std::optional<Library> library;
int references = 0;

// Runs the operation when the window is one of ours and no panel is null.
template <typename Operation>
Result With(QWidget* handle, const Panels& panels, Operation operation) {
    MainWindow* window = library ? library->Find(handle) : nullptr;
    if (!window || std::ranges::count(panels, nullptr) > 0) return Result::BadArgument;
    return operation(*window);
}

template <typename Operation>
Result WithMerge(QWidget* handle, Operation operation) {
    return With(handle, {}, [&](MainWindow& window) {
        kvdmgui_doc_base* document = window.Body().Document();
        if (!document) return Result::Done;
        if (document->Kind() != Merge) return Result::WrongKind;
        operation(static_cast<kvdmgui_doc_merge&>(*document));
        return Result::Done;
    });
}

template <typename Operation>
Result WithCommand(QWidget* handle, Command command, Operation operation) {
    static const std::map<Command, ViewCommand> kViewCommands = {
        {Command::Copy, ViewCommand::Copy},
        {Command::Undo, ViewCommand::Undo},
        {Command::Redo, ViewCommand::Redo},
        {Command::Reload, ViewCommand::Reload},
        {Command::Options, ViewCommand::Options},
        {Command::NextChange, ViewCommand::NextChange},
        {Command::PreviousChange, ViewCommand::PreviousChange},
        {Command::NextConflict, ViewCommand::NextConflict},
        {Command::PreviousConflict, ViewCommand::PreviousConflict},
        {Command::MergeToCenter, ViewCommand::MergeToCenter},
        {Command::SelectAll, ViewCommand::SelectAll},
        {Command::Save, ViewCommand::Save},
        {Command::SaveAs, ViewCommand::SaveAs},
        {Command::SaveAll, ViewCommand::SaveAll},
    };
    return With(handle, {}, [&](MainWindow& window) {
        const auto found = kViewCommands.find(command);
        return found == kViewCommands.end() ? Result::Failed : operation(window, found->second);
    });
}

Result CreateWindow(QWidget* parent, OpenPairHandler openPair, const CreateOptions* options, QWidget** window) {
    if (!library || !parent || !window) return Result::BadArgument;
    *window = new MainWindow(*library, parent, std::move(openPair), options ? *options : CreateOptions());
    (*window)->setGeometry(parent->rect());
    (*window)->show();
    return Result::Done;
}

Result DestroyWindow(QWidget* handle) {
    return With(handle, {}, [](MainWindow& window) {
        delete &window;
        return Result::Done;
    });
}

template <DocumentKind kind, typename... Panel>
Result Open(QWidget* handle, Panel*... panels) {
    return With(handle, {panels...}, [&](MainWindow& window) {
        if ((panels->pathname.isEmpty() || ...)) return Result::EmptyPathname;
        // The result pathname outlives a reload, but must not catch the saves of other files.
        const Result result = window.Body().Open(kind, {*panels...});
        if (result == Result::Done && kind == Merge) {
            return WithMerge(handle, [](kvdmgui_doc_merge& merge) { merge.SetResultPathname({}); });
        }
        return result;
    });
}

bool Prompt(MainWindow& window, DocumentKind kind, const QString& panelName, PanelSpec& panel) {
    if (kind == Folder) {
        panel.pathname = library->BrowseForFolder(&window, panelName).value_or(QString());
    } else {
        panel = ChooseFileToOpen(&window, panelName, panel).value_or(panel);
    }
    return !panel.pathname.isEmpty();
}

template <DocumentKind kind, typename... Panel>
Result PromptAndOpen(QWidget* handle, Panel*... panels) {
    const Panels all{panels...};
    return With(handle, all, [&](MainWindow& window) {
        const int count = sizeof...(panels);
        for (int i = 0; i < count; ++i) {
            if (all[i]->pathname.isEmpty() && !Prompt(window, kind, PanelName(i, count), *all[i])) {
                return Result::Cancelled;
            }
        }
        return Open<kind>(handle, panels...);
    });
}

Result QueryClose(QWidget* handle) {
    return With(handle, {}, [](MainWindow& window) { return window.Body().QueryClose(); });
}

Result SetResultPathname(QWidget* handle, const QString& pathname) {
    return WithMerge(handle, [&](kvdmgui_doc_merge& merge) { merge.SetResultPathname(pathname); });
}

Result AutoMerge(QWidget* handle) {
    return WithMerge(handle, [](kvdmgui_doc_merge& merge) { merge.DoCommand(ViewCommand::MergeToCenter); });
}

template <typename... Panel>
Result GetPanels(QWidget* handle, Panel*... panels) {
    const Panels all{panels...};
    return With(handle, all, [&](MainWindow& window) {
        const kvdmgui_doc_base* document = window.Body().Document();
        if (!document || document->Panels().size() != all.size()) return Result::WrongKind;
        for (size_t i = 0; i < all.size(); ++i) *all[i] = document->Panels()[i];
        return Result::Done;
    });
}

Result QueryCommand(QWidget* handle, Command command) {
    return WithCommand(handle, command, [](MainWindow& window, ViewCommand viewCommand) {
        return window.IsAvailable(viewCommand) ? Result::Done : Result::Failed;
    });
}

Result DoCommand(QWidget* handle, Command command) {
    return WithCommand(handle, command, [](MainWindow& window, ViewCommand viewCommand) {
        window.RunCommand(viewCommand);
        return Result::Done;
    });
}

constexpr Interface kTable{
    .KVDMGUI_CreateWindow = CreateWindow,
    .KVDMGUI_DestroyWindow = DestroyWindow,
    .KVDMGUI_OpenFileDiff = Open<Diff>,
    .KVDMGUI_OpenFileDiffPrompt = PromptAndOpen<Diff>,
    .KVDMGUI_OpenFileMerge = Open<Merge>,
    .KVDMGUI_OpenFileMergePrompt = PromptAndOpen<Merge>,
    .KVDMGUI_QueryClose = QueryClose,
    .KVDMGUI_SetResultPathname = SetResultPathname,
    .KVDMGUI_AutoMerge = AutoMerge,
    .KVDMGUI_OpenFolderDiff = Open<Folder>,
    .KVDMGUI_OpenFolderDiffPrompt = PromptAndOpen<Folder>,
    .KVDMGUI_GetFileDiffPanels = GetPanels,
    .KVDMGUI_GetFileMergePanels = GetPanels,
    .KVDMGUI_QueryCommand = QueryCommand,
    .KVDMGUI_DoCommand = DoCommand,
};

}  // namespace

const Interface* KVDMGUI_GetInterface() {
    if (references++ == 0) library.emplace();
    return &kTable;
}

void KVDMGUI_ReleaseInterface(const Interface* table) {
    if (table == &kTable && references > 0 && --references == 0) library.reset();
}

}  // namespace kvdmgui
