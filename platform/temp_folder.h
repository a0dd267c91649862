#pragma once

#include <memory>

#include <QString>
#include <QTemporaryDir>

namespace platform {

// A private folder under the user's temporary path that goes, with all it holds, when the object does.
class TempFolder {
public:
    // The name is the stem, the current time and a unique suffix. Null when the folder cannot be made, and then
    // `failed`, when given, names it without its suffix.
    static std::unique_ptr<TempFolder> Create(const QString& stem = {}, QString* failed = nullptr);

    QString Path() const { return folder_.path(); }
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // A kept folder stays on disk when the object goes.
    void Keep(bool keep = true) { folder_.setAutoRemove(!keep); }

private:
    explicit TempFolder(const QString& pattern) : folder_(pattern) {}

    QTemporaryDir folder_;
};

}  // namespace platform
