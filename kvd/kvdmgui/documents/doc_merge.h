#pragma once

#include "kvd/kvdmgui/documents/doc_files.h"

namespace kvdmgui {

// A three-way merge, whose center panel starts as the common ancestor and becomes the result.
class kvdmgui_doc_merge final : public kvdmgui_doc_files {
public:
    kvdmgui_doc_merge(Host& host, QWidget& owner);

    // Unless it is empty, the center panel is writable and is saved there.
    void SetResultPathname(const QString& pathname);

    bool IsReadOnly(int panel) const override;
    bool IsAvailable(ViewCommand command) const override;
    void DoCommand(ViewCommand command) override;

private:
    QString SavePathname(int panel) const override;
    bool GoesToResult(int panel) const;
    void AutoMerge();

    QString resultPathname_;
};

}  // namespace kvdmgui
