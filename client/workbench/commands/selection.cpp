#include "client/workbench/commands/selection.h"

#include "platform/files.h"

namespace ryx {

void Selection::Describe(const ProjectTree& projects, const QString& user) {
    const CProjectRecord* record = projects.FindProjectItem(project);
    if (!record) return;
    folder = record->GetWorkingFolder();
    folderExists = platform::IsFolder(folder);
    cloaked = record->cloaked;
    deploy = record->deploy;

    for (const QString& name : std::as_const(files)) {
        const CFileRecord* file = record->FindFile(name);
        if (!file) continue;
        const CheckoutMatch match = GetCheckoutMatch(file, project, user);
        anyMine |= match != CheckoutMatch::None;
        anyToCheckOut |= match != CheckoutMatch::ThisProject && file->pinVersion == kNoVersion;
        anyShared |= file->shared;
        if (!OneFile()) continue;

        const auto local = StatLocalCopy(folder, name);
        localFileOpens = local.has_value();
        needsMerge = file->GetStatusText(project, local, user) == status::kNeedsMerge;
    }
}

}  // namespace ryx
