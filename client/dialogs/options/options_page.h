#pragma once

#include <functional>
#include <vector>

#include <QSpinBox>

#include "client/core/settings/settings.h"
#include "client/dialogs/controls/layout.h"

namespace ryx {

// A page of the Options sheet. Each control made here shows a setting, and writes it back when the page is applied.
class OptionsPage : public QWidget {
    Q_OBJECT

public:
    // A page that was never shown changes nothing.
    void Apply();

protected:
    OptionsPage(const QString& title, Settings& settings);

    bool IsClient() const { return settings_.Owner() == Program::Client; }

    QCheckBox* AddCheckBox(const QString& name, const QString& text, const Flag& flag);
    QSpinBox* AddNumber(const QString& name, const Number& number, int maximum);
    QComboBox* AddChoice(const QString& name, const Text& text, const QStringList& words);
    QLineEdit* AddLine(const QString& name, const auto& setting) {
        QLineEdit* edit = LineEdit(name, settings_.Get(setting));
        OnApply([=, this] { settings_.Set(setting, edit->text()); });
        return edit;
    }
    // A timer with no period is stored as off.
    void RequirePeriod(const Flag& timer, const Number& minutes);

    // Steps run in the order in which they were added.
    void OnApply(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // The widgets are enabled exactly while the box is in that state.
    static void EnableWith(QCheckBox* box, std::initializer_list<QWidget*> widgets, bool checked = true);

    void showEvent(QShowEvent*) override { shown_ = true; }

private:
    Settings& settings_;
    std::vector<std::function<void()>> steps_;
    bool shown_ = false;
};

}  // namespace ryx
