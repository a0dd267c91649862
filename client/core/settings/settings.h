#pragma once

#include <map>
#include <set>
#include <string>

#include <QString>

#include "client/core/settings/setting_table.h"
#include "platform/settings_file.h"

namespace ryx {

// The settings of one program, held in memory between Load and Save. The client and the provider share the file, so
// each writes back only what it changed.
class Settings {
public:
    explicit Settings(Program program = Program::Client) : program_(program) {}

    Program Owner() const { return program_; }

    void Load(const platform::SettingsFile& file);
    void Save(platform::SettingsFile& file);

    bool Get(const Flag& flag) const;
    int Get(const Number& number) const;
    QString Get(const Text& text) const;
    QString Get(const Tool& tool) const;
    // Whether a setting that holds a choice holds this one, in any letter case.
    bool Is(const Text& text, const char* word) const;

    void Set(const Flag& flag, bool value);
    void Set(const Number& number, int value);
    void Set(const Text& text, const QString& value);
    void Set(const Tool& tool, const QString& value);

private:
    const QString* Find(const char* name) const;
    void Change(const char* name, const QString& value);

    Program program_;
    std::map<std::string, QString, std::less<>> values_;
    std::set<std::string> changed_;
};

// The diff tool that ships beside this program.
QString BuiltInDiffTool();

}  // namespace ryx
