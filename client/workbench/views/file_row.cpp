#include "client/workbench/views/file_row.h"

namespace ryx {
namespace {

QString DateText(const std::optional<Time>& date) {
    return date ? FormatLocalDateTime(*date) : QString();
}

int ShownVersion(int version) {
    return std::max(version, 0);
}

QString VersionText(int version) {
    return version > 0 ? QString::number(version) : QString();
}

}  // namespace

QString FileRow::Text(FileColumn column) const {
    switch (column) {
        case FileColumn::File: return record.name;
        case FileColumn::User: return record.checkedOutUser.left(1).toUpper() + record.checkedOutUser.mid(1);
        case FileColumn::LocalDate: return DateText(localDate);
        case FileColumn::RemoteDate: return DateText(record.remoteDate);
        case FileColumn::LocalVersion: return VersionText(record.localVersion);
        case FileColumn::RemoteVersion: return VersionText(record.remoteVersion);
        case FileColumn::Status: return status;
    }
    return {};
}

bool FileOrder::operator()(const FileRow& a, const FileRow& b) const {
    const FileRow& x = reversed ? b : a;
    const FileRow& y = reversed ? a : b;
    switch (column) {
        case FileColumn::File: break;
        case FileColumn::User: {
            const QString& user = x.record.checkedOutUser;
            const QString& other = y.record.checkedOutUser;
            if (user.isEmpty() != other.isEmpty()) return other.isEmpty();
            if (!user.isEmpty()) return user.compare(other, Qt::CaseInsensitive) < 0;
            break;
        }
        case FileColumn::LocalDate: return x.localDate < y.localDate;
        case FileColumn::RemoteDate: return x.record.remoteDate < y.record.remoteDate;
        case FileColumn::LocalVersion: return ShownVersion(x.record.localVersion) > ShownVersion(y.record.localVersion);
        case FileColumn::RemoteVersion:
            return ShownVersion(x.record.remoteVersion) > ShownVersion(y.record.remoteVersion);
        case FileColumn::Status:
            if (x.status.isEmpty() != y.status.isEmpty()) return y.status.isEmpty();
            // The words ascend in either direction.
            if (!a.status.isEmpty()) return a.status < b.status;
            break;
    }
    return x.key < y.key;
}

}  // namespace ryx
