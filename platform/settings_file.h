#pragma once

#include <optional>

#include <QSettings>
#include <QString>

namespace platform {

// The group "Settings" of a per-user file that only its owner can read. Writes reach the disk when the object goes,
// merged with whatever other programs have written meanwhile.
class SettingsFile {
public:
    SettingsFile(const QString& maker, const QString& product);

    std::optional<QString> Read(const QString& name) const;
    QStringList Names() const { return settings_.childKeys(); }

    void Write(const QString& name, const QString& value);
    void Remove(const QString& name) { settings_.remove(name); }

private:
    QSettings settings_;
};

}  // namespace platform
