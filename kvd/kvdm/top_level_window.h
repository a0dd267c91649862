#pragma once

#include <functional>

#include <QMainWindow>
#include <QStringList>

#include "kvd/kvdmgui/kvdmgui.h"

namespace kvdm {

struct CommandLine;

// A frame with the menu bar around one main window of the window library. Deletes itself when closed.
class TopLevelWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Services {
        std::function<TopLevelWindow&()> newWindow;
        kvdmgui::OpenPairHandler openPair;
    };

    TopLevelWindow(const kvdmgui::Interface& library, Services services);

    void ApplyCommandLine(const QStringList& tokens);
    // False when the files did not load; the user has been told why.
    bool OpenPair(const QString& left, const QString& right);
    bool ShowsPair(const QString& left, const QString& right) const;

signals:
    void PlacementChanged();
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddFileMenu();
    void AddEditMenu();
    void AddHelpMenu();
    void AddCommand(QMenu* menu, const QString& text, const QString& name, kvdmgui::Command command);

    void OpenMerge(CommandLine& line);
    bool HasFiles() const;
    // The main window in which a new comparison opens: ours while it is empty, and otherwise that of a new frame.
    QWidget* FreeMainWindow() const;

    const kvdmgui::Interface& library_;
    Services services_;
    QWidget* mainWindow_ = nullptr;
};

}  // namespace kvdm
