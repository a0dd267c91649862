#include "client/dialogs/controls/layout.h"

namespace ryx {
namespace {

QBoxLayout* Filled(QBoxLayout* box, LayoutItems items) {
    for (const LayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item.content)) {
            box->addWidget(*widget, item.stretch);
        } else if (const auto* layout = std::get_if<QLayout*>(&item.content)) {
            box->addLayout(*layout, item.stretch);
        } else {
            box->addStretch(item.stretch);
        }
    }
    return box;
}

QLabel* LabelFor(const QString& text, QWidget* buddy) {
    QLabel* label = Label(text);
    label->setBuddy(buddy);
    return label;
}

template <typename Button>
Button* Checkable(const QString& name, const QString& text, bool checked) {
    auto* button = Named(name, new Button(text));
    button->setChecked(checked);
    return button;
}

}  // namespace

QBoxLayout* Column(LayoutItems items) {
    return Filled(new QVBoxLayout, items);
}

QBoxLayout* Row(LayoutItems items) {
    return Filled(new QHBoxLayout, items);
}

QFormLayout* Form(std::initializer_list<FormRow> rows) {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto& [label, field] : rows) {
        if (const auto* widget = std::get_if<QWidget*>(&field.content)) {
            form->addRow(LabelFor(label, *widget), *widget);
        } else if (const auto* layout = std::get_if<QLayout*>(&field.content)) {
            form->addRow(LabelFor(label, (*layout)->itemAt(0)->widget()), *layout);
        }
    }
    return form;
}

QBoxLayout* Labelled(const QString& label, QWidget* field) {
    return Column({LabelFor(label, field), Grow(field)});
}

QGroupBox* Group(const QString& title, LayoutItems items) {
    auto* group = new QGroupBox(title);
    group->setLayout(Column(items));
    return group;
}

LayoutItem Grow(LayoutItem item, int share) {
    item.stretch = share;
    return item;
}

LayoutItem Stretch() {
    return Grow({});
}

QLabel* Label(const QString& text, const QString& name) {
    auto* label = Named(name, new QLabel);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* WrappedLabel(const QString& text, const QString& name) {
    QLabel* label = Label(text, name);
    label->setWordWrap(true);
    return label;
}

QCheckBox* CheckBox(const QString& name, const QString& text, bool checked) {
    return Checkable<QCheckBox>(name, text, checked);
}

QRadioButton* RadioButton(const QString& name, const QString& text, bool checked) {
    return Checkable<QRadioButton>(name, text, checked);
}

QPushButton* PushButton(const QString& name, const QString& text) {
    auto* button = Named(name, new QPushButton(text));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* LineEdit(const QString& name, const QString& text) {
    return Named(name, new QLineEdit(text));
}

QLineEdit* PasswordEdit(const QString& name, const QString& text) {
    QLineEdit* edit = LineEdit(name, text);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPlainTextEdit* TextEdit(const QString& name, const QString& text) {
    auto* edit = Named(name, new QPlainTextEdit(text));
    edit->setTabChangesFocus(true);
    return edit;
}

QPlainTextEdit* ReadOnlyText(const QString& name, const QString& text) {
    QPlainTextEdit* edit = TextEdit(name, text);
    edit->setReadOnly(true);
    return edit;
}

QComboBox* ComboBox(const QString& name, const QStringList& entries) {
    auto* combo = Named(name, new QComboBox);
    combo->addItems(entries);
    return combo;
}

}  // namespace ryx
