#include "client/dialogs/bugs/bug_details_dlg.h"

#include "client/dialogs/controls/value_fields.h"

namespace ryx {

CBugDetailsDlg::CBugDetailsDlg(const BugRecord& bug, QWidget* parent)
    : Dialog("bugDetailsDlg", tr("Bug Details"), parent) {
    SetBody({Labelled(tr("Description:"), ReadOnlyLine("description", bug.description)),
             Grow(Labelled(tr("Details:"), ReadOnlyText("details", bug.details))),
             Row({Form({{tr("Category:"), ReadOnlyLine("category", bug.category)},
                        {tr("Type:"), ReadOnlyLine("type", bug.type)},
                        {tr("Version:"), ReadOnlyLine("version", bug.version)},
                        {tr("Priority:"), ReadOnlyLine("priority", bug.priority)},
                        {tr("Milestone:"), ReadOnlyLine("milestone", bug.milestone)},
                        {tr("Platform:"), ReadOnlyLine("platform", bug.platform)}}),
                  Form({{tr("Reporter:"), ReadOnlyLine("reporter", bug.reporter)},
                        {tr("Assignee:"), ReadOnlyLine("assignee", bug.assignee)},
                        {tr("Created On:"), ReadOnlyLine("createdOn", bug.createdOn)},
                        {tr("Last Modified:"), ReadOnlyLine("lastModified", bug.lastModified)},
                        {tr("Time Estimate:"), ReadOnlyLine("timeEstimate", bug.timeEstimate)}})})},
            QDialogButtonBox::Close);
    SetInitialSize(80, 26);
}

}  // namespace ryx
