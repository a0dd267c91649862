#include "kvd/kvdmgui/documents/doc_files.h"

#include <algorithm>

#include <QClipboard>

#include "kvd/kvdmgui/views/view_files.h"
#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {

kvdmgui_doc_files::kvdmgui_doc_files(DocumentKind kind, std::vector<int> documents, Host& host, QWidget& owner)
    : kvdmgui_doc_base(kind, host, owner), documents_(std::move(documents)) {
    panels_.resize(documents_.size());
    view_ = std::make_unique<kvdmgui_view_files>(*this, host, &owner);
}

kvdmgui_doc_files::~kvdmgui_doc_files() = default;

QWidget& kvdmgui_doc_files::View() const {
    return *view_;
}

int kvdmgui_doc_files::PanelOf(int document) const {
    return static_cast<int>(std::ranges::find(documents_, document) - documents_.begin());
}

bool kvdmgui_doc_files::Load(std::vector<PanelSpec> panels) {
    QStringList pathnames(PanelCount());
    for (int panel = 0; panel < PanelCount(); ++panel) pathnames[DocumentOf(panel)] = panels[panel].pathname;

    while (const kvd::Error error = TryLoad(pathnames)) {
        if (error->apr_err != kvd::kUndecodable && error->apr_err != kvd::kUnknownEncoding) {
            ReportLoadFailure(error);
            return false;
        }
        if (!AskToReviewEncodings(&owner_, error->message) || !host_.ReviewEncodings()) return false;
    }
    panels_ = std::move(panels);
    return true;
}

kvd::Error kvdmgui_doc_files::TryLoad(const QStringList& pathnames) {
    const WaitCursor wait;
    return comparison_.Load(pathnames, CompareFlags(), host_.Properties().Get(kInlineSimplify));
}

void kvdmgui_doc_files::Present() {
    view_->Present();
    if (comparison_.ChangesOf(SVN_KVD_DOC_NDX_ORIGINAL).empty()) NoticeIdenticalFiles();
}

void kvdmgui_doc_files::NoticeIdenticalFiles() const {
    const bool anyCase = host_.Properties().Get(kIgnoreCase);
    const bool anyWhitespace = host_.Properties().Get(kIgnoreWhitespace);
    const QString texts[2][2] = {
        {tr("The input files are identical."), tr("The input files are identical (ignoring whitespace).")},
        {tr("The input files are identical (ignoring case)."),
         tr("The input files are identical (ignoring case and whitespace).")},
    };
    ShowNotice(&owner_, texts[anyCase][anyWhitespace], QMessageBox::Information);
}

void kvdmgui_doc_files::ShowPanelStates() {
    view_->ShowPanelStates();
}

Result kvdmgui_doc_files::QueryClose() {
    for (int panel = 0; panel < PanelCount(); ++panel) {
        if (!comparison_.IsModified(DocumentOf(panel))) continue;
        const auto answer = AskToSaveChanges(&owner_, PanelName(panel, PanelCount()));
        if (answer == QMessageBox::No) continue;
        if (answer != QMessageBox::Yes) return Result::Cancelled;
        if (const Result saved = Save(panel); saved != Result::Done) return saved;
    }
    return Result::Done;
}

Result kvdmgui_doc_files::Save(int panel) {
    return IsReadOnly(panel) ? SaveAs(panel) : Write(panel, SavePathname(panel));
}

Result kvdmgui_doc_files::SaveAs(int panel) {
    const auto pathname = ChooseFileToSave(&owner_, PanelName(panel, PanelCount()), SavePathname(panel));
    if (!pathname) return Result::Cancelled;
    if (const Result written = Write(panel, *pathname); written != Result::Done) return written;
    panels_[panel] = {.pathname = *pathname};
    ShowPanelStates();
    return Result::Done;
}

void kvdmgui_doc_files::SaveAll() {
    for (int panel = 0; panel < PanelCount(); ++panel) {
        if (!IsReadOnly(panel)) Save(panel);
    }
}

Result kvdmgui_doc_files::Write(int panel, const QString& pathname) {
    const kvd::Error error = comparison_.Save(DocumentOf(panel), pathname);
    if (!error) return Result::Done;
    QString text = tr("Could not save %1!").arg(PanelName(panel, PanelCount()));
    if (error->child) text += "\n\n" + QString::fromUtf8(error->child->message);
    ShowError(&owner_, text);
    return Result::SaveFailed;
}

bool kvdmgui_doc_files::IsAvailable(ViewCommand command) const {
    switch (command) {
        case ViewCommand::Undo: return comparison_.CanUndo();
        case ViewCommand::Redo: return comparison_.CanRedo();
        case ViewCommand::Save: return !IsReadOnly(view_->CurrentPanel());
        case ViewCommand::SaveAs: return true;
        case ViewCommand::SaveAll:
            return std::ranges::none_of(documents_, [this](int document) { return IsReadOnly(PanelOf(document)); });
        default: return view_->IsAvailable(command);
    }
}

void kvdmgui_doc_files::DoCommand(ViewCommand command) {
    switch (command) {
        case ViewCommand::Undo: comparison_.Undo(); break;
        case ViewCommand::Redo: comparison_.Redo(); break;
        case ViewCommand::Save: Save(view_->CurrentPanel()); break;
        case ViewCommand::SaveAs: SaveAs(view_->CurrentPanel()); break;
        case ViewCommand::SaveAll: SaveAll(); break;
        case ViewCommand::SettingsChanged: comparison_.SetFlags(CompareFlags()); [[fallthrough]];
        default: view_->DoCommand(command);
    }
}

kvdmgui_contextmenu kvdmgui_doc_files::MenuFor(const BlockRequest& request) const {
    kvdmgui_contextmenu::State state{.canUndo = comparison_.CanUndo(), .canRedo = comparison_.CanRedo()};
    for (int panel = 0; panel < PanelCount(); ++panel) state.writable[DocumentOf(panel)] = !IsReadOnly(panel);
    return {request, state};
}

void kvdmgui_doc_files::CarryOut(const BlockCommand& command, const BlockRequest& request) {
    const int source = request.document;
    const Change& change = request.change;
    switch (command.operation) {
        case BlockOperation::InsertAfter: comparison_.Insert(source, command.target, change.id, kvd::kAfter); break;
        case BlockOperation::InsertBefore: comparison_.Insert(source, command.target, change.id, kvd::kBefore); break;
        case BlockOperation::Replace: comparison_.Replace(source, command.target, change.id); break;
        case BlockOperation::Delete: comparison_.Delete(source, change.id); break;
        case BlockOperation::Undo: comparison_.Undo(); break;
        case BlockOperation::Redo: comparison_.Redo(); break;
        case BlockOperation::Save: Save(PanelOf(source)); break;
        case BlockOperation::SaveAs: SaveAs(PanelOf(source)); break;
        case BlockOperation::CopyPatch:
            QApplication::clipboard()->setText(comparison_.Text(source, {change.firstLine, 0}, {change.endLine, 0}));
            break;
        case BlockOperation::CopySelection: view_->DoCommand(ViewCommand::Copy); break;
        case BlockOperation::None: break;
    }
}

}  // namespace kvdmgui
