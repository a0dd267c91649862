#include "kvd/kvdmgui/library.h"

#include <algorithm>

#include "kvd/core/kvdcore.h"
#include "kvd/kvdmgui/options/options_dialog.h"
#include "kvd/kvdmgui/options/options_page.h"
#include "kvd/kvdmgui/window/main_window.h"
#include "kvd/kvdmgui/window/prompts.h"

namespace kvdmgui {

Library::Library() {
    // Should the engine not start, every load fails and says so.
    svn_error_clear(kvdcore_initialize());
    HandOverEncodings();
}

Library::~Library() {
    svn_error_clear(kvdcore_terminate());
    settings_.Save();
}

MainWindow* Library::Find(const QWidget* widget) const {
    const auto found = std::ranges::find_if(windows_, [widget](const QWidget* window) { return window == widget; });
    return found == windows_.end() ? nullptr : *found;
}

void Library::ShowOptionsDialog(QWidget* parent) {
    if (OptionsDialog(settings_, parent).exec() != QDialog::Accepted) return;
    colors_ = ColorTable(settings_);
    HandOverEncodings();
    for (MainWindow* window : std::vector(windows_)) {
        if (Find(window)) window->RunCommand(ViewCommand::SettingsChanged);
    }
}

bool Library::ReviewEncodings(QWidget* parent) {
    const QString before = Encodings();
    settings_.Set(kOptionsPage, OptionsPage::CharacterEncodings);
    ShowOptionsDialog(parent);
    return Encodings() != before;
}

std::optional<QString> Library::BrowseForFolder(QWidget* parent, const QString& panelName) {
    auto folder = ChooseFolder(parent, panelName, lastFolder_);
    if (folder) lastFolder_ = *folder;
    return folder;
}

QString Library::Encodings() const {
    return settings_.Get(settings_.Get(kUseAnsi) ? kAnsiEncodings : kUnicodeEncodings);
}

void Library::HandOverEncodings() const {
    svn_error_clear(kvdcore_set_encodings(qUtf8Printable(Encodings())));
}

}  // namespace kvdmgui
