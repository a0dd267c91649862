#pragma once

#include <cstdint>
#include <vector>

#include <QCoreApplication>

#include "kvd/core/kvdcore.h"
#include "kvd/kvdmgui/kvdmgui.h"
#include "kvd/kvdmgui/window/host.h"

namespace kvdmgui {

// One comparison, with the view that shows it.
class kvdmgui_doc_base {
    Q_DECLARE_TR_FUNCTIONS(kvdmgui::kvdmgui_doc_base)

public:
    kvdmgui_doc_base(const kvdmgui_doc_base&) = delete;
    kvdmgui_doc_base& operator=(const kvdmgui_doc_base&) = delete;
    virtual ~kvdmgui_doc_base() = default;

    DocumentKind Kind() const { return kind_; }
    // From left to right.
    const std::vector<PanelSpec>& Panels() const { return panels_; }
    virtual QWidget& View() const = 0;

    // Tells the user why when it fails. What was loaded before stays whole until a load succeeds.
    virtual bool Load(std::vector<PanelSpec> panels) = 0;
    // Shows what was just loaded. The view must have its size by now.
    virtual void Present() = 0;

    virtual Result QueryClose() { return Result::Done; }
    virtual bool IsAvailable(ViewCommand command) const = 0;
    virtual void DoCommand(ViewCommand command) = 0;

protected:
    kvdmgui_doc_base(DocumentKind kind, Host& host, QWidget& owner) : host_(host), owner_(owner), kind_(kind) {}

    std::uint32_t CompareFlags() const;
    void ReportLoadFailure(const kvd::Error& error) const;

    Host& host_;
    QWidget& owner_;
    std::vector<PanelSpec> panels_;

private:
    DocumentKind kind_;
};

}  // namespace kvdmgui
