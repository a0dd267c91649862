#include "client/dialogs/bugs/bugs_dlg.h"

#include <algorithm>

#include "client/dialogs/bugs/bug_details_dlg.h"

namespace ryx {
namespace {

constexpr QLatin1String kNoMilestone("(None)");
// The entry of each filter that lets every bug pass.
constexpr int kAll = 0;

}  // namespace

CBugsDlg::CBugsDlg(std::vector<BugRecord> bugs, QWidget* parent)
    : Dialog("bugsDlg", tr("Open Bugs"), parent),
      bugs_(std::move(bugs)),
      model_(new TableModel<BugRecord>({{tr("Bug ID"), &BugRecord::id}, {tr("Description"), &BugRecord::description}},
                                       {}, this)),
      list_(Named("bugs", new CSelListCtrl)),
      project_(ComboBox("project", {tr("All Projects")})),
      milestone_(ComboBox("milestone")),
      details_(PushButton("details", tr("Details"))) {
    QStringList projects;
    for (const BugRecord& bug : bugs_) projects << bug.project;
    projects.removeDuplicates();
    projects.sort(Qt::CaseInsensitive);
    project_->addItems(projects);
    list_->setModel(model_);

    QGroupBox* filter =
        Group(tr("Filter Bugs"),
              {Row({Grow(Form({{tr("Project:"), project_}})), Grow(Form({{tr("Milestone:"), milestone_}}))})});
    SetBody({filter, Grow(list_)})->addButton(details_, QDialogButtonBox::ActionRole);
    SetInitialSize(84, 24);

    connect(project_, &QComboBox::currentIndexChanged, this, &CBugsDlg::FillMilestones);
    connect(milestone_, &QComboBox::currentIndexChanged, this, &CBugsDlg::Refilter);
    connect(details_, &QPushButton::clicked, this, &CBugsDlg::ShowDetails);
    connect(list_, &CSelListCtrl::doubleClicked, this, &CBugsDlg::ShowDetails);
    connect(list_, &CSelListCtrl::selectedRowsChanged, this,
            [this] { details_->setEnabled(list_->GetSelectedItems().size() == 1); });
    FillMilestones();
    list_->FitColumns();
}

QStringList CBugsDlg::ChosenIds() const {
    QStringList ids;
    for (const int row : list_->GetSelectedItems()) ids << model_->Rows()[row].id;
    return ids;
}

bool CBugsDlg::IsInChosenProject(const BugRecord& bug) const {
    return project_->currentIndex() == kAll || bug.project == project_->currentText();
}

void CBugsDlg::FillMilestones() {
    QStringList milestones;
    if (project_->currentIndex() != kAll) {
        for (const BugRecord& bug : bugs_) {
            if (IsInChosenProject(bug) && bug.milestone != kNoMilestone) milestones << bug.milestone;
        }
    }
    milestones.removeDuplicates();
    milestone_->clear();
    milestone_->addItems(QStringList{tr("All Milestones")} + milestones);
}

void CBugsDlg::Refilter() {
    std::vector<BugRecord> shown;
    std::ranges::copy_if(bugs_, std::back_inserter(shown), [this](const BugRecord& bug) {
        return IsInChosenProject(bug) &&
               (milestone_->currentIndex() == kAll || bug.milestone == milestone_->currentText());
    });
    model_->SetRows(std::move(shown));
    details_->setEnabled(false);
}

void CBugsDlg::ShowDetails() {
    const std::vector<int> rows = list_->GetSelectedItems();
    if (rows.size() == 1) CBugDetailsDlg(model_->Rows()[rows.front()], this).Run();
}

}  // namespace ryx
