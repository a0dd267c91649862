#pragma once

#include <optional>
#include <vector>

#include <QDir>
#include <QString>

#include "kvd/kvdmgui/settings/color_table.h"
#include "kvd/kvdmgui/settings/settings.h"

class QWidget;

namespace kvdmgui {

class MainWindow;

// What all main windows of the process share: the running engine, the settings and the colours.
class Library {
public:
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    const Settings& UserSettings() const { return settings_; }
    const ColorTable& Colors() const { return colors_; }

    void Register(MainWindow* window) { windows_.push_back(window); }
    void Unregister(MainWindow* window) { std::erase(windows_, window); }
    // Null unless the widget is a main window. The pointer is only compared, so it may be stale.
    MainWindow* Find(const QWidget* widget) const;

    // Whatever the user changes reaches the engine and every main window.
    void ShowOptionsDialog(QWidget* parent);
    // The same, opened at the Character Encodings page. True when the encodings to try have changed.
    bool ReviewEncodings(QWidget* parent);

    // Starts at the folder that was chosen last.
    std::optional<QString> BrowseForFolder(QWidget* parent, const QString& panelName);

private:
    QString Encodings() const;
    void HandOverEncodings() const;

    Settings settings_ = Settings::Load();
    ColorTable colors_{settings_};
    std::vector<MainWindow*> windows_;
    QString lastFolder_ = QDir::currentPath();
};

}  // namespace kvdmgui
