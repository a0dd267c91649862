#include "client/dialogs/history/history_dlg.h"

#include <algorithm>

#include <QFileDialog>

#include "client/core/model/database_path.h"
#include "client/core/text.h"
#include "client/dialogs/controls/icons.h"
#include "client/dialogs/controls/messages.h"
#include "client/dialogs/history/details_dlg.h"
#include "client/dialogs/history/history_report.h"
#include "platform/files.h"

namespace ryx {
namespace {

constexpr int kNotPinnable = 0;

QString Caption(const History& history, Program program) {
    const QString& subject = history.file.isEmpty() ? history.project : history.file;
    return (program == Program::Client ? CHistoryDlg::tr("History of %1") : CHistoryDlg::tr("Telvaro - History of %1"))
        .arg(subject);
}

QString LocalDate(const HistoryEntry& entry) {
    const auto time = ParseServerDate(entry.date);
    return time ? FormatLocalDateTime(*time) : entry.date;
}

QString OneLineComment(const HistoryEntry& entry) {
    return JoinCommentLines(entry.comment, ' ');
}

// Empty when the user cancels.
QString AskForReportPath(const QString& name, QWidget* parent) {
    QFileDialog dialog(parent, CHistoryDlg::tr("Save Report"));
    dialog.setObjectName("reportDlg");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({CHistoryDlg::tr("Comma Separated (*.csv)"), CHistoryDlg::tr("HTML (*.html)"),
                           CHistoryDlg::tr("Tab Separated (*.txt)")});
    dialog.setDefaultSuffix("csv");
    dialog.selectFile(name);
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& filter) { dialog.setDefaultSuffix(filter.section('.', -1).chopped(1)); });
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

CHistoryDlg::CHistoryDlg(History history, const ProjectTree& tree, Program program, QWidget* parent)
    : Dialog("historyDlg", Caption(history, program), parent),
      tree_(tree),
      program_(program),
      project_(history.project),
      file_(history.file),
      pinVersion_(history.pinVersion),
      model_(new Model(Columns(), std::bind_front(&CHistoryDlg::IconOf, this), this)) {
    model_->SetRows(std::move(history.entries));
    list_->setModel(model_);

    QPushButton* close = PushButton("close", tr("&Close"));
    QPushButton* report = PushButton("report", tr("&Report"));
    setLayout(Row({Grow(list_), Column({close, details_, get_, diff_, pin_, report, Stretch()})}));
    close->setDefault(true);
    diff_->setVisible(IsFile());
    pin_->setVisible(IsFile() && history.serverPins);
    report->setVisible(program == Program::Client);
    list_->FitColumns();
    // The last column takes the room that is left, however long its texts are.
    list_->SetColumnWidth(list_->model()->columnCount() - 1, 0);
    SetInitialSize(124, 24);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(details_, &QPushButton::clicked, this, &CHistoryDlg::ShowDetails);
    connect(get_, &QPushButton::clicked, this, &CHistoryDlg::Get);
    connect(diff_, &QPushButton::clicked, this, &CHistoryDlg::Diff);
    connect(pin_, &QPushButton::clicked, this, &CHistoryDlg::TogglePin);
    connect(report, &QPushButton::clicked, this, &CHistoryDlg::SaveReport);
    connect(list_, &CSelListCtrl::selectedRowsChanged, this, &CHistoryDlg::UpdateButtons);
    UpdateButtons();
}

void CHistoryDlg::SetPinnedVersion(int version) {
    pinVersion_ = version;
    list_->viewport()->update();
    UpdateButtons();
}

std::vector<CHistoryDlg::Model::Column> CHistoryDlg::Columns() const {
    std::vector<Model::Column> columns{{IsFile() ? tr("Version") : tr("Name"), &HistoryEntry::name},
                                       {tr("User"), &HistoryEntry::user}};
    if (program_ == Program::Client) {
        columns.push_back({tr("Date"), LocalDate});
        columns.push_back({tr("Action"), &HistoryEntry::action});
    } else {
        columns.push_back({tr("Date"), &HistoryEntry::date});
    }
    if (IsFile()) columns.push_back({tr("Comment"), OneLineComment});
    return columns;
}

QIcon CHistoryDlg::IconOf(const HistoryEntry& entry) const {
    if (pinVersion_ > 0 && LeadingInt(entry.name) == pinVersion_) return HistoryIcon(HistoryMark::Pinned);
    return HistoryIcon(entry.label.isEmpty() ? HistoryMark::Version : HistoryMark::Label);
}

int CHistoryDlg::VersionAt(int row) const {
    const auto& entries = model_->Rows();
    const auto found = std::find_if(entries.begin() + row, entries.end(),
                                    [](const HistoryEntry& entry) { return LeadingInt(entry.name) > 0; });
    return found == entries.end() ? kNoVersion : LeadingInt(found->name);
}

QString CHistoryDlg::ProjectOf(const HistoryEntry& entry) const {
    if (entry.name.isEmpty() || entry.name.startsWith(kRootPath)) return project_;
    return NormalizeDatabasePath(JoinDatabasePath(project_, entry.name.mid(entry.name.startsWith('/') ? 1 : 0)));
}

void CHistoryDlg::UpdateButtons() {
    const std::vector<int> rows = list_->GetSelectedItems();
    const bool one = rows.size() == 1;
    details_->setEnabled(one);
    if (!IsFile()) {
        const HistoryEntry* entry = one ? &model_->Rows()[rows.front()] : nullptr;
        get_->setEnabled(entry && !entry->label.isEmpty() && tree_.FindProjectItem(ProjectOf(*entry)));
        return;
    }
    const bool versions = (one || rows.size() == 2) && VersionAt(rows.back()) != kNoVersion;
    get_->setEnabled(one && versions);
    diff_->setEnabled(versions);
    pin_->setEnabled(pinVersion_ > 0 || (one && versions && pinVersion_ != kNotPinnable));
    pin_->setText(pinVersion_ > 0 ? tr("&Unpin") : tr("&Pin"));
}

void CHistoryDlg::Get() {
    const int row = list_->GetFirstSelected();
    if (IsFile()) {
        emit getRequested(VersionAt(row));
    } else {
        const HistoryEntry entry = model_->Rows()[row];
        emit getByLabelRequested(ProjectOf(entry), entry.label);
    }
}

void CHistoryDlg::Diff() {
    const std::vector<int> rows = list_->GetSelectedItems();
    const auto [lower, higher] = std::minmax({VersionAt(rows.front()), VersionAt(rows.back())});
    if (rows.size() == 1) {
        emit diffRequested(lower, kNoVersion);
    } else if (lower == higher) {
        ShowMessage(this, tr("The files are identical"), QMessageBox::Information);
    } else {
        emit diffRequested(lower, higher);
    }
}

void CHistoryDlg::TogglePin() {
    if (pinVersion_ > 0) {
        emit unpinRequested();
    } else {
        emit pinRequested(VersionAt(list_->GetFirstSelected()));
    }
}

void CHistoryDlg::ShowDetails() {
    CDetailsDlg(model_->Rows()[list_->GetFirstSelected()], program_, this).Run();
}

void CHistoryDlg::SaveReport() {
    const QString path = AskForReportPath(SplitAtLastSeparator(project_).name + "_report", this);
    if (path.isEmpty()) return;
    const auto format = ReportFormatOf(path);
    if (!format) {
        ShowMessage(this, tr("Unknown extension"));
    } else if (!platform::ReplaceFile(path, FormatReport(*model_, *format))) {
        ShowError(this, tr("Unable to create file: %1").arg(path));
    }
}

}  // namespace ryx
