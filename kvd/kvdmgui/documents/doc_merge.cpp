#include "kvd/kvdmgui/documents/doc_merge.h"

#include "kvd/kvdmgui/documents/merge_results_dialog.h"
#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {
namespace {

constexpr int kCenterPanel = 1;

}  // namespace

kvdmgui_doc_merge::kvdmgui_doc_merge(Host& host, QWidget& owner)
    : kvdmgui_doc_files(DocumentKind::Merge,
                        {SVN_KVD_DOC_NDX_MODIFIED, SVN_KVD_DOC_NDX_ORIGINAL, SVN_KVD_DOC_NDX_LATEST}, host, owner) {}

void kvdmgui_doc_merge::SetResultPathname(const QString& pathname) {
    resultPathname_ = pathname;
    ShowPanelStates();
}

bool kvdmgui_doc_merge::GoesToResult(int panel) const {
    return panel == kCenterPanel && !resultPathname_.isEmpty();
}

bool kvdmgui_doc_merge::IsReadOnly(int panel) const {
    return !GoesToResult(panel) && kvdmgui_doc_files::IsReadOnly(panel);
}

QString kvdmgui_doc_merge::SavePathname(int panel) const {
    return GoesToResult(panel) ? resultPathname_ : kvdmgui_doc_files::SavePathname(panel);
}

bool kvdmgui_doc_merge::IsAvailable(ViewCommand command) const {
    if (command != ViewCommand::MergeToCenter) return kvdmgui_doc_files::IsAvailable(command);
    return !IsReadOnly(kCenterPanel) && comparison_.CanAutoMerge();
}

void kvdmgui_doc_merge::DoCommand(ViewCommand command) {
    if (command != ViewCommand::MergeToCenter) return kvdmgui_doc_files::DoCommand(command);
    AutoMerge();
}

void kvdmgui_doc_merge::AutoMerge() {
    if (IsReadOnly(kCenterPanel)) return ShowError(&owner_, tr("Cannot Auto-Merge.  Center Panel is Read Only."));
    // A second run would take the changes just merged for the other side's, and revert them.
    if (comparison_.CanAutoMerge()) MergeResultsDialog(comparison_.AutoMerge(), &owner_).exec();
}

}  // namespace kvdmgui
