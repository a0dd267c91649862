#pragma once

#include <initializer_list>
#include <variant>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// Builds a dialog as one nested expression. What is made here belongs to the dialog once it has been laid out.
namespace ryx {

struct LayoutItem {
    LayoutItem() = default;
    LayoutItem(QWidget* widget) : content(widget) {}
    LayoutItem(QLayout* layout) : content(layout) {}

    std::variant<std::monostate, QWidget*, QLayout*> content;
    int stretch = 0;
};
using LayoutItems = std::initializer_list<LayoutItem>;

struct FormRow {
    QString label;
    LayoutItem field;
};

QBoxLayout* Column(LayoutItems items);
QBoxLayout* Row(LayoutItems items);
// Labels to the left of their fields.
QFormLayout* Form(std::initializer_list<FormRow> rows);
// A label above its field.
QBoxLayout* Labelled(const QString& label, QWidget* field);
QGroupBox* Group(const QString& title, LayoutItems items);
// The item takes the spare room of its row or column.
LayoutItem Grow(LayoutItem item, int share = 1);
// Empty space that takes the spare room.
LayoutItem Stretch();

// Never reads its text as rich text.
QLabel* Label(const QString& text, const QString& name = {});
QLabel* WrappedLabel(const QString& text, const QString& name = {});
QCheckBox* CheckBox(const QString& name, const QString& text, bool checked = false);
QRadioButton* RadioButton(const QString& name, const QString& text, bool checked = false);
// Never becomes the dialog's default button by having the focus.
QPushButton* PushButton(const QString& name, const QString& text);
QLineEdit* LineEdit(const QString& name, const QString& text = {});
QLineEdit* PasswordEdit(const QString& name, const QString& text = {});
// Several lines of plain text. Tab moves on.
QPlainTextEdit* TextEdit(const QString& name, const QString& text = {});
QPlainTextEdit* ReadOnlyText(const QString& name, const QString& text = {});
QComboBox* ComboBox(const QString& name, const QStringList& entries = {});

template <typename Widget>
Widget* Named(const QString& name, Widget* widget) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace ryx
