#pragma once

#include <functional>
#include <span>
#include <vector>

#include <QWidget>

#include "kvd/kvdmgui/settings/settings.h"

class QBoxLayout;
class QLineEdit;

namespace kvdmgui {

class ColorButton;

// A page of the Options dialog: controls bound to settings. Nothing is stored before Apply.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    // The values of the setting that remembers the page.
    enum Id {
        FolderFilters = 201,
        FolderComparisons = 202,
        FileComparisons = 203,
        FileDisplay = 204,
        CharacterEncodings = 206,
        FolderColors = 207,
        FileColors = 208,
    };

    Id PageId() const { return id_; }

    void Fill(const Settings& settings);
    // True when any value changed.
    bool Apply(Settings& settings) const;

protected:
    struct Binding {
        std::function<void(const Settings&)> fill;
        std::function<bool(Settings&)> apply;
    };

    struct ColorRow {
        QString label;
        QString name;
        const LongKey* foreground;  // Null for a row that has a background only.
        const LongKey* background;
    };

    OptionsPage(Id id, const QString& title);

    // Starts a titled group, into which the controls that follow go.
    QBoxLayout* AddGroup(const QString& title);
    void Bind(Binding binding) { bindings_.push_back(std::move(binding)); }

    QWidget* MakeCheckBox(const QString& text, const QString& name, const BoolKey& key);
    void AddCheckBox(const QString& text, const QString& name, const BoolKey& key);
    QLineEdit* AddLineEdit(const QString& name, const StringKey& key);
    void AddColorRows(std::span<const ColorRow> rows);
    // The button refills the controls that were bound since the previous one.
    void AddRestoreButton(const QString& name = "restoreDefaults");

private:
    void AddToPage(QWidget* widget, Qt::Alignment alignment = {});
    ColorButton* MakeColorButton(const QString& name, const LongKey& key);

    Id id_;
    QBoxLayout* page_;
    QBoxLayout* group_ = nullptr;
    std::vector<Binding> bindings_;
    size_t restorable_ = 0;
};

}  // namespace kvdmgui
