#include "kvd/kvdmgui/documents/doc_folder.h"

#include <map>
#include <utility>

#include "kvd/kvdmgui/views/view_folder.h"
#include "kvd/kvdmgui/window/prompts.h"
#include "platform/file_names.h"
#include "platform/files.h"

namespace kvdmgui {

using kvd::FolderStatus;

kvdmgui_doc_folder::kvdmgui_doc_folder(Host& host, QWidget& owner)
    : kvdmgui_doc_base(DocumentKind::Folder, host, owner), view_(std::make_unique<kvdmgui_view_folder>(host, &owner)) {}

kvdmgui_doc_folder::~kvdmgui_doc_folder() {
    svn_error_clear(kvd_folderdiff_destroy(handle_));
}

QWidget& kvdmgui_doc_folder::View() const {
    return *view_;
}

QByteArray kvdmgui_doc_folder::FilterList(const StringKey& list, const BoolKey& ignored) const {
    return host_.Properties().Get(ignored) ? QByteArray() : host_.Properties().Get(list).toUtf8();
}

bool kvdmgui_doc_folder::Load(std::vector<PanelSpec> panels) {
    KVD_FOLDERDIFF* loaded = nullptr;
    kvd::Error error;
    {
        const WaitCursor wait;
        error.reset(kvd_folderdiff_create(&loaded, platform::EncodePath(panels[0].pathname),
                                          platform::EncodePath(panels[1].pathname),
                                          FilterList(kFileSuffixes, kIgnoreFileSuffixes),
                                          FilterList(kDirectoryFilters, kIgnoreDirectoryFilters), CompareFlags()));
    }
    if (error) {
        ReportLoadFailure(error);
        return false;
    }
    svn_error_clear(kvd_folderdiff_destroy(std::exchange(handle_, loaded)));
    panels_ = std::move(panels);
    return true;
}

void kvdmgui_doc_folder::Present() {
    Fill();
    view_->Present(panels_[0], panels_[1]);
}

void kvdmgui_doc_folder::Refilter() {
    kvd::Error error;
    {
        const WaitCursor wait;
        error.reset(kvd_folderdiff_refilter(handle_, FilterList(kFileSuffixes, kIgnoreFileSuffixes),
                                            FilterList(kDirectoryFilters, kIgnoreDirectoryFilters)));
    }
    Fill();
    if (error) ReportLoadFailure(error);
}

void kvdmgui_doc_folder::Fill() {
    const bool hideIdentical = host_.Properties().Get(kHideIdentical);
    const bool hidePeerless = host_.Properties().Get(kHideSingletons);
    std::uint32_t count = 0;
    svn_error_clear(kvd_folderdiff_get_count(handle_, &count));

    std::vector<FolderRow> rows;
    rows.reserve(count);
    std::map<FolderStatus, int> counts;
    for (std::uint32_t i = 0; i < count; ++i) {
        const char* left = nullptr;
        const char* right = nullptr;
        auto status = FolderStatus::Error;
        svn_error_clear(kvd_folderdiff_get_entry(handle_, i, &left, &right, &status));
        ++counts[status];

        const bool peerless = status == FolderStatus::LeftOnly || status == FolderStatus::RightOnly;
        const bool hidden = (hideIdentical && status == FolderStatus::Identical) || (hidePeerless && peerless);
        if (!hidden && status != FolderStatus::Folders) rows.push_back({left, right, status});
    }
    view_->SetRows(std::move(rows));
    host_.SetStatusText(tr(" %1 Identical / %2 Different / %3 Left Only / %4 Right Only / %5 Errors ")
                            .arg(counts[FolderStatus::Identical])
                            .arg(counts[FolderStatus::Different])
                            .arg(counts[FolderStatus::LeftOnly])
                            .arg(counts[FolderStatus::RightOnly])
                            .arg(counts[FolderStatus::Error] + counts[FolderStatus::FileAndFolder]));
}

void kvdmgui_doc_folder::OpenSelectedPair() {
    const FolderRow* row = view_->SelectedRow();
    if (!row || (row->status != FolderStatus::Identical && row->status != FolderStatus::Different)) return;
    // One folder on both sides is an identical row of its own, and no file to open.
    if (row->left.endsWith('/')) return;
    host_.OpenPair(platform::JoinPath(panels_[0].pathname, platform::DecodePath(row->left)),
                   platform::JoinPath(panels_[1].pathname, platform::DecodePath(row->right)));
}

bool kvdmgui_doc_folder::IsAvailable(ViewCommand command) const {
    return command == ViewCommand::OpenPair || command == ViewCommand::HideIdentical ||
           command == ViewCommand::HidePeerless;
}

void kvdmgui_doc_folder::DoCommand(ViewCommand command) {
    switch (command) {
        case ViewCommand::OpenPair: return OpenSelectedPair();
        case ViewCommand::HideIdentical:
        case ViewCommand::HidePeerless: return Fill();
        case ViewCommand::SettingsChanged: view_->TakeFont(); return Refilter();
        default: return;
    }
}

}  // namespace kvdmgui
