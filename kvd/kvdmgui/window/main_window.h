#pragma once

#include <QMainWindow>

#include "kvd/kvdmgui/kvdmgui.h"
#include "kvd/kvdmgui/window/host.h"
#include "kvd/kvdmgui/window/tool_bars.h"

namespace kvdmgui {

class Library;
class StatusBar;
class kvdmgui_body;

// Toolbars, body and status bar, as a child of the host program's frame.
class MainWindow final : public QMainWindow, public Host {
    Q_OBJECT

public:
    MainWindow(Library& library, QWidget* parent, OpenPairHandler openPair, const CreateOptions& options);
    ~MainWindow() override;

    kvdmgui_body& Body() const { return *body_; }
    bool IsAvailable(ViewCommand command) const;

    const kvdmgui_props& Properties() const override { return properties_; }
    const ColorTable& Colors() const override;
    const QFont& TextFont() const override { return textFont_; }
    void RunCommand(ViewCommand command) override;
    void RefreshCommands() override;
    void SetStatusText(const QString& text) override;
    bool ReviewEncodings() override;
    void OpenPair(const QString& left, const QString& right) override;

private:
    void TakeTextFont();
    void ShowKind();
    DocumentKind Kind() const;

    Library& library_;
    OpenPairHandler openPair_;
    kvdmgui_props properties_;
    QFont textFont_;
    ToolBars toolBars_;
    StatusBar* statusBar_;
    kvdmgui_body* body_;
};

}  // namespace kvdmgui
