#pragma once

#include <QHash>
#include <QString>

#include "kvd/kvdmgui/settings/keys.h"

namespace kvdmgui {

// The user's settings in memory. A value that is missing or does not parse reads as its default.
class Settings {
public:
    // Default-constructed, every key has its default.
    static Settings Load();
    // Writes only what differs from the values as loaded, so that other running copies keep their own changes.
    void Save() const;

    bool Get(const BoolKey& key) const { return Get(LongKey{key.name, key.fallback}) != 0; }
    int Get(const LongKey& key) const;
    QString Get(const StringKey& key) const { return values_.value(key.name, key.fallback); }

    // True when the value changed.
    bool Set(const BoolKey& key, bool value) { return Change(key.name, TextOf(Get(key)), TextOf(value)); }
    bool Set(const LongKey& key, int value) { return Change(key.name, TextOf(Get(key)), TextOf(value)); }
    bool Set(const StringKey& key, const QString& value) { return Change(key.name, Get(key), value); }

private:
    static QString TextOf(int number) { return QString::number(number); }
    bool Change(const QString& name, const QString& from, const QString& to);

    QHash<QString, QString> values_;
    QHash<QString, QString> beforeFirstChange_;
};

}  // namespace kvdmgui
