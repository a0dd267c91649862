#include "client/dialogs/controls/icons.h"

#include <QFile>
#include <QHash>

namespace ryx {

QIcon Icon(const QString& name) {
    // Lists ask for every row that they paint, and making an icon parses its file.
    static QHash<QString, QIcon> icons;
    QIcon& icon = icons[name];
    if (icon.isNull()) {
        const QString stem = ":/client_dialogs/icons/" + name;
        icon = QIcon(stem + ".svg");
        if (const QString open = stem + "_open.svg"; QFile::exists(open)) icon.addFile(open, {}, QIcon::Selected);
    }
    return icon;
}

QIcon ProjectIcon(const CProjectRecord& project) {
    return Icon(QString("project") + (project.cloaked ? "_cloaked" : "") + (project.deploy ? "_deploy" : ""));
}

QIcon FileIcon(FileMarks marks) {
    if (marks.pinned) return Icon("file_pinned");
    return Icon(QString("file") + (marks.shared ? "_shared" : "") + (marks.checkedOut ? "_checked_out" : ""));
}

QIcon FileIcon(const CFileRecord& file) {
    return FileIcon(
        FileMarks{.pinned = file.pinVersion > 0, .checkedOut = !file.checkedOutUser.isEmpty(), .shared = file.shared});
}

QIcon HistoryIcon(HistoryMark mark) {
    if (mark == HistoryMark::Pinned) return Icon("file_pinned");
    return Icon(mark == HistoryMark::Label ? "label" : "file");
}

}  // namespace ryx
