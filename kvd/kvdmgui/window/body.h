#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "kvd/kvdmgui/documents/doc_base.h"

namespace kvdmgui {

// The area between the toolbars and the status bar, which holds the window's one document.
class kvdmgui_body : public QWidget {
    Q_OBJECT

public:
    explicit kvdmgui_body(Host& host);

    // Null when there is none.
    kvdmgui_doc_base* Document() const { return document_.get(); }

    // Offers to save the present document first. After a failed load there is no document.
    Result Open(DocumentKind kind, std::vector<PanelSpec> panels);
    void Reload();
    Result QueryClose() { return document_ ? document_->QueryClose() : Result::Done; }
    void Close() { document_.reset(); }

signals:
    // Comes before the new document shows itself.
    void DocumentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<kvdmgui_doc_base> MakeDocument(DocumentKind kind);

    Host& host_;
    std::unique_ptr<kvdmgui_doc_base> document_;
};

}  // namespace kvdmgui
