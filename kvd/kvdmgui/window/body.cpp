#include "kvd/kvdmgui/window/body.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPainter>

#include "kvd/kvdmgui/documents/doc_folder.h"
#include "kvd/kvdmgui/documents/doc_merge.h"
#include "platform/files.h"

namespace kvdmgui {
namespace {

constexpr int kInset = 4;
constexpr int kEmblemSize = 96;
constexpr qreal kEmblemOpacity = 0.6;

}  // namespace

kvdmgui_body::kvdmgui_body(Host& host) : host_(host) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kInset, kInset, kInset, kInset);
}

Result kvdmgui_body::Open(DocumentKind kind, std::vector<PanelSpec> panels) {
    if (kind != DocumentKind::Folder) {
        for (PanelSpec& panel : panels) {
            const auto file = platform::StatFile(panel.pathname);
            panel.readOnly = panel.readOnly || !file || file->readOnly;
        }
    }
    if (const Result closing = QueryClose(); closing != Result::Done) return closing;

    // A document of the same kind is used again, and so keeps its layout.
    std::unique_ptr<kvdmgui_doc_base> fresh;
    if (!document_ || document_->Kind() != kind) fresh = MakeDocument(kind);
    const bool loaded = (fresh ? fresh : document_)->Load(std::move(panels));
    if (!loaded || fresh) Close();
    if (loaded && fresh) {
        document_ = std::move(fresh);
        // Shown before it is laid out, so that every size the layout gives it arrives with a resize event.
        document_->View().show();
        layout()->addWidget(&document_->View());
    }

    emit DocumentChanged();
    update();
    if (!loaded) return Result::Failed;
    layout()->activate();
    document_->Present();
    return Result::Done;
}

void kvdmgui_body::Reload() {
    if (document_) Open(document_->Kind(), document_->Panels());
}

std::unique_ptr<kvdmgui_doc_base> kvdmgui_body::MakeDocument(DocumentKind kind) {
    if (kind == DocumentKind::Folder) return std::make_unique<kvdmgui_doc_folder>(host_, *this);
    if (kind == DocumentKind::Merge) return std::make_unique<kvdmgui_doc_merge>(host_, *this);
    return std::make_unique<kvdmgui_doc_diff>(host_, *this);
}

void kvdmgui_body::paintEvent(QPaintEvent*) {
    if (document_) return;
    QPainter painter(this);
    painter.setOpacity(kEmblemOpacity);
    QRect emblem(0, 0, kEmblemSize, kEmblemSize);
    emblem.moveCenter(rect().center() - QPoint(0, kEmblemSize / 2));
    QIcon(kProgramIcon).paint(&painter, emblem);
    painter.drawText(rect().adjusted(0, emblem.bottom() + fontMetrics().height(), 0, 0), Qt::AlignHCenter,
                     tr("Use the File menu to compare files or folders."));
}

}  // namespace kvdmgui
