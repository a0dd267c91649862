#include "client/workbench/views/verm_file_view.h"

#include <QDropEvent>

#include "client/dialogs/controls/layout.h"
#include "client/dialogs/controls/messages.h"
#include "client/workbench/views/pane_input.h"

namespace ryx {
namespace {

constexpr int kBarMargin = 4;

}  // namespace

CVermFileView::CVermFileView(ProjectTree& tree, Settings& settings)
    : folderLabel_(Label({}, "workingFolder")), progress_(new ProgressPane), list_(new CFileListCtrl(tree, settings)) {
    setObjectName("fileView");
    setFocusProxy(list_);
    folderLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    QBoxLayout* bar = Row({Grow(folderLabel_, 2), Grow(Row({Label(tr("Progress: ")), Grow(progress_)}))});
    bar->setContentsMargins(kBarMargin, kBarMargin / 2, kBarMargin, kBarMargin / 2);
    bar->setSpacing(kBarMargin);
    setLayout(Column({bar, Grow(list_)}));
    layout()->setContentsMargins({});
    layout()->setSpacing(0);

    connect(list_, &QAbstractItemView::doubleClicked, this, [this] {
        if (list_->HasSelection()) emit fileDoubleClicked();
    });
}

void CVermFileView::SetWorkingFolderText(const QString& folder) {
    folder_ = folder;
    folderLabel_->setToolTip(PlainToolTip(folder));
    ElideFolder();
}

void CVermFileView::resizeEvent(QResizeEvent*) {
    ElideFolder();
}

void CVermFileView::dragEnterEvent(QDragEnterEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!DraggedPaths(*event->mimeData()).isEmpty());
}

void CVermFileView::dropEvent(QDropEvent* event) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QTimer::singleShot(0, this, [this, paths = DraggedPaths(*event->mimeData())] { emit pathsDropped(paths); });
}

void CVermFileView::ElideFolder() {
    const QString title = tr("Working Directory: ");
    const int room = folderLabel_->width() - fontMetrics().horizontalAdvance(title);
    folderLabel_->setText(title + fontMetrics().elidedText(folder_, Qt::ElideLeft, room));
}

}  // namespace ryx
