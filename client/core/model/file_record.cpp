#include "client/core/model/file_record.h"

#include "client/core/text.h"

namespace ryx {

bool CFileRecord::IsUnchanged(const platform::FileInfo& local) const {
    const Time second = WholeSeconds(local.modified);
    return localDate && second == local.modified && ToFileStamp(second) == *localDate;
}

void CFileRecord::ForgetLocalVersion() {
    localVersion = kNoVersion;
    localDate.reset();
}

QLatin1String CFileRecord::GetStatusText(const QString& project, const std::optional<platform::FileInfo>& local,
                                         const QString& user) const {
    if (!local) return status::kMissing;
    if (localVersion < 0 || remoteVersion < 0 || !localDate) return status::kUnknown;
    if (IsUnchanged(*local)) {
        if (localVersion == remoteVersion) return {};
        return localVersion < remoteVersion ? status::kOld : status::kMoreRecent;
    }
    if (localVersion != remoteVersion) return status::kNeedsMerge;
    return GetCheckoutMatch(this, project, user) == CheckoutMatch::ThisProject ? status::kEdited : status::kRenegade;
}

std::optional<platform::FileInfo> StatLocalCopy(const QString& folder, const QString& name) {
    return folder.isEmpty() ? std::nullopt : platform::StatReadableFile(platform::JoinPath(folder, name));
}

CheckoutMatch GetCheckoutMatch(const CFileRecord* record, const QString& project, const QString& user) {
    if (!record || user.isEmpty() || !EqualsIgnoringCase(record->checkedOutUser, user)) return CheckoutMatch::None;
    return EqualsIgnoringCase(record->checkedOutProject, project) ? CheckoutMatch::ThisProject
                                                                  : CheckoutMatch::OtherProject;
}

LocalCopyState GetLocalCopyState(const CFileRecord* record, const QString& folder) {
    const auto local = record ? StatLocalCopy(folder, record->name) : std::nullopt;
    if (!local) return LocalCopyState::Unusable;
    if (!record->IsUnchanged(*local)) return LocalCopyState::Modified;
    return record->localVersion == record->remoteVersion ? LocalCopyState::Current : LocalCopyState::OtherVersion;
}

}  // namespace ryx
