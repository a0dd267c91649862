#pragma once

#include <QHash>
#include <QString>

#include "kvd/kvdmgui/settings/settings.h"

namespace kvdmgui {

// The settings as one window sees them. A key that was set in the window stops following the user's settings, and is
// never written back to them.
class kvdmgui_props {
public:
    explicit kvdmgui_props(const Settings& settings) : settings_(settings) {}

    bool Get(const BoolKey& key) const { return own_.value(key.name, settings_.Get(key)) != 0; }
    int Get(const LongKey& key) const { return own_.value(key.name, settings_.Get(key)); }
    QString Get(const StringKey& key) const { return settings_.Get(key); }

    void Set(const LongKey& key, int value) { own_.insert(key.name, value); }
    void Toggle(const BoolKey& key) { own_.insert(key.name, !Get(key)); }

private:
    const Settings& settings_;
    QHash<QString, int> own_;
};

}  // namespace kvdmgui
