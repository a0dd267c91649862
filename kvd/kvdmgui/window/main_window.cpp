#include "kvd/kvdmgui/window/main_window.h"

#include <algorithm>

#include <QLayout>

#include "kvd/kvdmgui/fixed_font.h"
#include "kvd/kvdmgui/library.h"
#include "kvd/kvdmgui/window/body.h"
#include "kvd/kvdmgui/window/status_bar.h"

namespace kvdmgui {
namespace {

constexpr int kLargestTextSize = 72;

}  // namespace

MainWindow::MainWindow(Library& library, QWidget* parent, OpenPairHandler openPair, const CreateOptions& options)
    : QMainWindow(parent),
      library_(library),
      openPair_(std::move(openPair)),
      properties_(library.UserSettings()),
      toolBars_(*this, *this),
      statusBar_(new StatusBar),
      body_(new kvdmgui_body(*this)) {
    setObjectName("mainWindow");
    setWindowFlags(Qt::Widget);
    // Which toolbars show is for the document to say.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(body_);
    setStatusBar(statusBar_);
    statusBar_->setSizeGripEnabled(options.sizeGrip);

    connect(body_, &kvdmgui_body::DocumentChanged, this, &MainWindow::ShowKind);
    TakeTextFont();
    ShowKind();
    library_.Register(this);
}

MainWindow::~MainWindow() {
    library_.Unregister(this);
    body_->Close();
}

bool MainWindow::IsAvailable(ViewCommand command) const {
    if (command == ViewCommand::Options) return true;
    const kvdmgui_doc_base* document = body_->Document();
    return document && (command == ViewCommand::Reload || document->IsAvailable(command));
}

const ColorTable& MainWindow::Colors() const {
    return library_.Colors();
}

void MainWindow::RunCommand(ViewCommand command) {
    switch (command) {
        case ViewCommand::Reload: return body_->Reload();
        case ViewCommand::Options: return library_.ShowOptionsDialog(this);
        case ViewCommand::HideIdentical: properties_.Toggle(kHideIdentical); break;
        case ViewCommand::HidePeerless: properties_.Toggle(kHideSingletons); break;
        case ViewCommand::SettingsChanged:
            TakeTextFont();
            statusBar_->SetLegend(Kind(), Colors());
            break;
        default:
            for (const auto& [tabCommand, width] : kTabWidthCommands) {
                if (command == tabCommand) properties_.Set(kTabWidth, width);
            }
    }
    if (kvdmgui_doc_base* document = body_->Document()) document->DoCommand(command);
    RefreshCommands();
}

void MainWindow::RefreshCommands() {
    toolBars_.Refresh(Kind(), [this](ViewCommand command) { return IsAvailable(command); });
}

void MainWindow::SetStatusText(const QString& text) {
    statusBar_->SetText(text);
}

bool MainWindow::ReviewEncodings() {
    return library_.ReviewEncodings(this);
}

void MainWindow::OpenPair(const QString& left, const QString& right) {
    if (openPair_) openPair_(left, right);
}

void MainWindow::TakeTextFont() {
    textFont_ = FixedFont(std::clamp(properties_.Get(kTextSize), 1, kLargestTextSize));
}

void MainWindow::ShowKind() {
    statusBar_->SetLegend(Kind(), Colors());
    statusBar_->SetText({});
    RefreshCommands();
    layout()->activate();
}

DocumentKind MainWindow::Kind() const {
    return body_->Document() ? body_->Document()->Kind() : DocumentKind::None;
}

}  // namespace kvdmgui
