#pragma once

#include <memory>
#include <vector>

#include "kvd/kvdmgui/documents/comparison.h"
#include "kvd/kvdmgui/documents/context_menu.h"
#include "kvd/kvdmgui/documents/doc_base.h"

namespace kvdmgui {

class kvdmgui_view_files;

// A comparison of two or three files: loads them, edits them block by block and saves them.
class kvdmgui_doc_files : public kvdmgui_doc_base {
public:
    ~kvdmgui_doc_files() override;

    int PanelCount() const { return static_cast<int>(documents_.size()); }
    // The engine's index of the document that a panel shows.
    int DocumentOf(int panel) const { return documents_[panel]; }
    const Comparison& Content() const { return comparison_; }
    virtual bool IsReadOnly(int panel) const { return panels_[panel].readOnly; }

    kvdmgui_contextmenu MenuFor(const BlockRequest& request) const;
    void CarryOut(const BlockCommand& command, const BlockRequest& request);

    QWidget& View() const override;
    bool Load(std::vector<PanelSpec> panels) override;
    void Present() override;
    Result QueryClose() override;
    bool IsAvailable(ViewCommand command) const override;
    void DoCommand(ViewCommand command) override;

protected:
    kvdmgui_doc_files(DocumentKind kind, std::vector<int> documents, Host& host, QWidget& owner);

    virtual QString SavePathname(int panel) const { return panels_[panel].pathname; }
    void ShowPanelStates();

    Comparison comparison_;

private:
    int PanelOf(int document) const;
    kvd::Error TryLoad(const QStringList& pathnames);
    void NoticeIdenticalFiles() const;

    // A read-only panel is saved under another name.
    Result Save(int panel);
    Result SaveAs(int panel);
    void SaveAll();
    Result Write(int panel, const QString& pathname);

    std::vector<int> documents_;
    std::unique_ptr<kvdmgui_view_files> view_;
};

class kvdmgui_doc_diff final : public kvdmgui_doc_files {
public:
    kvdmgui_doc_diff(Host& host, QWidget& owner)
        : kvdmgui_doc_files(DocumentKind::Diff, {SVN_KVD_DOC_NDX_ORIGINAL, SVN_KVD_DOC_NDX_MODIFIED}, host, owner) {}
};

}  // namespace kvdmgui
