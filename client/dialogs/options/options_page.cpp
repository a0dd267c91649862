#include "client/dialogs/options/options_page.h"

namespace ryx {

OptionsPage::OptionsPage(const QString& title, Settings& settings) : settings_(settings) {
    setWindowTitle(title);
}

void OptionsPage::Apply() {
    if (!shown_) return;
    for (const auto& step : steps_) step();
}

QCheckBox* OptionsPage::AddCheckBox(const QString& name, const QString& text, const Flag& flag) {
    QCheckBox* box = CheckBox(name, text, settings_.Get(flag));
    OnApply([=, this] { settings_.Set(flag, box->isChecked()); });
    return box;
}

QSpinBox* OptionsPage::AddNumber(const QString& name, const Number& number, int maximum) {
    auto* spin = Named(name, new QSpinBox);
    spin->setRange(0, maximum);
    spin->setValue(settings_.Get(number));
    OnApply([=, this] { settings_.Set(number, spin->value()); });
    return spin;
}

QComboBox* OptionsPage::AddChoice(const QString& name, const Text& text, const QStringList& words) {
    QComboBox* combo = ComboBox(name, words);
    const QString stored = settings_.Get(text);
    const int row = stored.isEmpty() ? -1 : combo->findText(stored, Qt::MatchStartsWith);
    combo->setCurrentIndex(row >= 0 ? row : combo->findText(text.fallback));
    OnApply([=, this] { settings_.Set(text, combo->currentText()); });
    return combo;
}

void OptionsPage::RequirePeriod(const Flag& timer, const Number& minutes) {
    OnApply([=, this] {
        if (settings_.Get(minutes) == 0) settings_.Set(timer, false);
    });
}

void OptionsPage::EnableWith(QCheckBox* box, std::initializer_list<QWidget*> widgets, bool checked) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(box->isChecked() == checked);
        connect(box, &QCheckBox::toggled, widget, [=](bool state) { widget->setEnabled(state == checked); });
    }
}

}  // namespace ryx
