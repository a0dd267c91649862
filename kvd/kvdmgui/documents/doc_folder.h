#pragma once

#include <memory>
#include <vector>

#include "kvd/kvdmgui/documents/doc_base.h"

namespace kvdmgui {

class kvdmgui_view_folder;

// A comparison of two folder trees.
class kvdmgui_doc_folder final : public kvdmgui_doc_base {
public:
    kvdmgui_doc_folder(Host& host, QWidget& owner);
    ~kvdmgui_doc_folder() override;

    QWidget& View() const override;
    bool Load(std::vector<PanelSpec> panels) override;
    void Present() override;
    bool IsAvailable(ViewCommand command) const override;
    void DoCommand(ViewCommand command) override;

private:
    QByteArray FilterList(const StringKey& list, const BoolKey& ignored) const;
    void Refilter();
    void Fill();
    void OpenSelectedPair();

    KVD_FOLDERDIFF* handle_ = nullptr;
    std::unique_ptr<kvdmgui_view_folder> view_;
};

}  // namespace kvdmgui
