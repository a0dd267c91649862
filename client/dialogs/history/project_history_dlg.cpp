#include "client/dialogs/history/project_history_dlg.h"

#include "client/dialogs/controls/messages.h"

namespace ryx {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 5000;

}  // namespace

CProjectHistoryDlg::Limit::Limit(const QString& name, const QString& label)
    : box(CheckBox(name, label)), date(Named(name + "Date", new QDateEdit(QDate::currentDate()))) {
    // Most short formats leave out the century.
    date->setDisplayFormat(date->displayFormat().replace("yyyy", "yy").replace("yy", "yyyy"));
    date->setCalendarPopup(true);
    date->setEnabled(false);
    connect(box, &QCheckBox::toggled, date, &QWidget::setEnabled);
}

QString CProjectHistoryDlg::Limit::Text() const {
    return box->isChecked() ? date->date().toString("MM/dd/yyyy") : QString();
}

bool CProjectHistoryDlg::Limit::IsValid() const {
    return !box->isChecked() || (date->date().year() >= kFirstYear && date->date().year() <= kLastYear);
}

CProjectHistoryDlg::CProjectHistoryDlg(QWidget* parent)
    : Dialog("projectHistoryDlg", tr("Project History Options"), parent) {
    auto* dates = new QFormLayout;
    for (const Limit& limit : {from_, to_}) dates->addRow(limit.box, limit.date);
    SetBody({recursive_, includeFiles_, dates});
    SetInitialSize(44);
}

requests::ProjectHistoryOptions CProjectHistoryDlg::Options() const {
    return {.recursive = recursive_->isChecked(),
            .includeFiles = includeFiles_->isChecked(),
            .fromDate = from_.Text(),
            .toDate = to_.Text()};
}

bool CProjectHistoryDlg::Validate() {
    if (from_.IsValid() && to_.IsValid()) return true;
    ShowMessage(this, tr("Invalid date format"));
    return false;
}

}  // namespace ryx
