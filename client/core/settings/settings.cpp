#include "client/core/settings/settings.h"

#include "platform/files.h"
#include "platform/folders.h"

namespace ryx {
namespace {

QString Spell(const Flag& flag, bool value) {
    return value ? flag.trueWord : flag.falseWord;
}

QString Spell(const Number&, int value) {
    return QString::number(value);
}

QString Spell(const auto&, const QString& value) {
    return value;
}

bool IsWord(const QString& text, const char* word, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive) {
    return text.compare(QLatin1String(word), sensitivity) == 0;
}

}  // namespace

void Settings::Load(const platform::SettingsFile& file) {
    values_.clear();
    changed_.clear();
    for (const QString& name : file.Names()) values_[name.toStdString()] = file.Read(name).value_or(QString());
}

void Settings::Save(platform::SettingsFile& file) {
    for (const std::string& name : std::exchange(changed_, {})) file.Write(name.c_str(), values_[name]);
    if (program_ != Program::Client) return;
    ForEachClientSetting([&](const auto& setting) {
        if (file.Read(setting.name).value_or(QString()).isEmpty())
            file.Write(setting.name, Spell(setting, Get(setting)));
    });
}

bool Settings::Get(const Flag& flag) const {
    const bool provider = program_ == Program::Provider;
    const QString* stored = Find(flag.name);
    if (!stored || !(IsWord(*stored, flag.trueWord) || IsWord(*stored, flag.falseWord))) {
        return provider ? flag.providerFallback : flag.fallback;
    }
    const bool exact = flag.exactCase == ExactCase::Both || (provider && flag.exactCase == ExactCase::Provider);
    return IsWord(*stored, flag.trueWord, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int Settings::Get(const Number& number) const {
    bool isNumber = false;
    const QString* stored = Find(number.name);
    const int value = stored ? stored->toInt(&isNumber) : 0;
    if (isNumber) return value;
    return program_ == Program::Provider ? number.providerFallback : number.fallback;
}

QString Settings::Get(const Text& text) const {
    const QString* stored = Find(text.name);
    return stored ? *stored : QString(text.fallback);
}

QString Settings::Get(const Tool& tool) const {
    // Whatever the user has just chosen stands until the next start, even when it is nothing.
    const QString* stored = Find(tool.name);
    if (stored && (!stored->isEmpty() || changed_.contains(tool.name))) return *stored;
    return program_ == Program::Provider ? QString(tool.providerFallback) : BuiltInDiffTool();
}

bool Settings::Is(const Text& text, const char* word) const {
    return IsWord(Get(text), word);
}

void Settings::Set(const Flag& flag, bool value) {
    if (value != Get(flag)) Change(flag.name, Spell(flag, value));
}

void Settings::Set(const Number& number, int value) {
    if (value != Get(number)) Change(number.name, Spell(number, value));
}

void Settings::Set(const Text& text, const QString& value) {
    if (value != Get(text)) Change(text.name, value);
}

void Settings::Set(const Tool& tool, const QString& value) {
    if (value != Get(tool)) Change(tool.name, value);
}

const QString* Settings::Find(const char* name) const {
    const auto found = values_.find(std::string_view(name));
    return found == values_.end() ? nullptr : &found->second;
}

void Settings::Change(const char* name, const QString& value) {
    values_[name] = value;
    changed_.insert(name);
}

QString BuiltInDiffTool() {
    return platform::JoinPath(platform::ProgramFolder(), "kvdm");
}

}  // namespace ryx
