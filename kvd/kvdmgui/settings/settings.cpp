#include "kvd/kvdmgui/settings/settings.h"

#include "kvd/kvdmgui/kvdmgui.h"
#include "platform/settings_file.h"

namespace kvdmgui {

Settings Settings::Load() {
    const platform::SettingsFile file(kMaker, kProduct);
    Settings settings;
    for (const QString& name : file.Names()) {
        if (const auto value = file.Read(name)) settings.values_.insert(name, *value);
    }
    return settings;
}

void Settings::Save() const {
    platform::SettingsFile file(kMaker, kProduct);
    for (const auto& [name, loaded] : beforeFirstChange_.asKeyValueRange()) {
        if (values_[name] != loaded) file.Write(name, values_[name]);
    }
}

int Settings::Get(const LongKey& key) const {
    bool isNumber = false;
    const int number = values_.value(key.name).toInt(&isNumber);
    return isNumber ? number : key.fallback;
}

bool Settings::Change(const QString& name, const QString& from, const QString& to) {
    if (from == to) return false;
    if (!beforeFirstChange_.contains(name)) beforeFirstChange_.insert(name, from);
    values_.insert(name, to);
    return true;
}

}  // namespace kvdmgui
