#include "scc/paths/project_file.h"

#include <algorithm>

#include "client/core/text.h"
#include "platform/files.h"

namespace scc {
namespace {

constexpr const char* kExtensions[] = {
    ".sln",      ".vbproj",  ".vbp",    ".csproj",  ".vcproj",    ".dsp",      ".mdp",     ".mak",
    ".vfpproj",  ".vdp",     ".vdproj", ".dbp",     ".vsmproj",   ".vsmacros", ".hwproj",  ".etp",
    ".etpproxy", ".actproj", ".atp",    ".dmp",     ".mdmp",      ".dsw",      ".csdproj", ".dpb",
    ".vjp",      ".exe",     ".kdmp",   ".vddproj", ".vbsnippet", ".vbdproj",  ".webproj", ".vjsproj",
};

}  // namespace

bool IsIdeProjectFile(const QString& path) {
    return std::ranges::any_of(kExtensions, [&](const char* extension) {
        return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    });
}

bool AddProjectEntry(const ryx::WorkingFile& file, const QString& auxPath) {
    const QString path = platform::JoinPath(file.folder, "MSSCCPRJ.SCC");
    QByteArray text = platform::ReadFile(path).value_or(QByteArray());
    const QString head = '[' + file.name + ']';
    const auto isHead = [&](const QString& line) { return ryx::EqualsIgnoringCase(line.trimmed(), head); };
    if (std::ranges::any_of(QString::fromUtf8(text).split('\n'), isHead)) return true;

    if (text.isEmpty()) text = "SCC = This is a source code control file\r\n";
    text +=
        QString("\r\n%1\r\nSCC_Aux_Path = %2\r\nSCC_Project_Name = %3\r\n").arg(head, auxPath, file.project).toUtf8();
    return bool(platform::ReplaceFile(path, text));
}

}  // namespace scc
