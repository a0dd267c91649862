#include "client/dialogs/controls/dialog.h"

#include <algorithm>

#include "client/dialogs/controls/icons.h"

namespace ryx {
namespace {

constexpr int kCaptionButtonsWidth = 140;
constexpr int kLongestFittedCaption = 80;

}  // namespace

Dialog::Dialog(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(Icon("ryx"));
}

void Dialog::ShowModeless() {
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    raise();
    activateWindow();
}

void Dialog::accept() {
    if (Validate()) QDialog::accept();
}

QDialogButtonBox* Dialog::SetBody(LayoutItems items, QDialogButtonBox::StandardButtons buttons) {
    auto* box = new QDialogButtonBox(buttons);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (const auto& [standard, name] : {std::pair{QDialogButtonBox::Ok, "ok"},
                                         {QDialogButtonBox::Cancel, "cancel"},
                                         {QDialogButtonBox::Close, "close"}}) {
        if (QPushButton* button = box->button(standard)) button->setObjectName(name);
    }

    QBoxLayout* column = Column(items);
    if (std::ranges::none_of(items, &LayoutItem::stretch)) column->addStretch();
    column->addSpacing(fontMetrics().height() / 4);
    column->addWidget(box);
    setLayout(column);
    return box;
}

void Dialog::SetInitialSize(int characters, int lines) {
    const QFontMetrics font = fontMetrics();
    const int caption = font.horizontalAdvance(windowTitle().left(kLongestFittedCaption)) + kCaptionButtonsWidth;
    const int width = std::max({characters * font.horizontalAdvance('x'), caption, minimumSizeHint().width()});
    const int needed = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    resize(width, lines ? std::max(lines * font.height(), minimumSizeHint().height()) : needed);
}

QCheckBox* ShiftOnlyBox(bool checked) {
    return CheckBox("shiftOnly", Dialog::tr("Only show this dialog when the &Shift key is down"), checked);
}

}  // namespace ryx
