#pragma once

#include <optional>

#include <QString>

#include "client/core/times.h"
#include "platform/files.h"

namespace ryx {

inline constexpr int kNoVersion = -1;

namespace status {
inline constexpr QLatin1String kMissing("Missing");
inline constexpr QLatin1String kOld("Old");
inline constexpr QLatin1String kNeedsMerge("Needs Merge");
inline constexpr QLatin1String kMoreRecent("More Recent");
inline constexpr QLatin1String kEdited("Edited");
inline constexpr QLatin1String kRenegade("Renegade");
inline constexpr QLatin1String kUnknown("Unknown");
// No file's own word, but one that a search can ask the server for.
inline constexpr QLatin1String kCheckedOut("Checked Out");
}  // namespace status

// One file of a project: what the server last said of it, and what was last put into the working folder.
struct CFileRecord {
    QString name;
    int remoteVersion = kNoVersion;
    std::optional<Time> remoteDate;
    int localVersion = kNoVersion;
    std::optional<FileStamp> localDate;
    QString checkedOutUser;
    QString checkedOutProject;
    int pinVersion = kNoVersion;
    bool shared = false;

    // A recorded file is put on a whole second, so that even an edit within that second shows.
    bool IsUnchanged(const platform::FileInfo& local) const;
    void ForgetLocalVersion();

    // Empty for a current file. `local` is what StatLocalCopy found.
    QLatin1String GetStatusText(const QString& project, const std::optional<platform::FileInfo>& local,
                                const QString& user) const;
};

// Nothing when there is no working folder or the file in it cannot be read.
std::optional<platform::FileInfo> StatLocalCopy(const QString& folder, const QString& name);

// Whether this user has the file checked out, and into which project.
enum class CheckoutMatch { None, OtherProject, ThisProject };
CheckoutMatch GetCheckoutMatch(const CFileRecord* record, const QString& project, const QString& user);

enum class LocalCopyState {
    Current,
    Unusable,  // No record, or no readable file.
    Modified,  // Or of unknown origin.
    OtherVersion,
};
LocalCopyState GetLocalCopyState(const CFileRecord* record, const QString& folder);

}  // namespace ryx
