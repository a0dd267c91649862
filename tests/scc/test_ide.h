#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include <QDir>
#include <QStringList>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings_file.h"
#include "tests/scc/host/scc_host.h"
#include "tests/support/printers.h"
#include "tests/support/sandbox.h"
#include "tests/support/server/client_home.h"
#include "tests/support/server/stand_in_server.h"

namespace test {

// An IDE with the built library loaded, and a server of its own. "$/App" belongs in "work/App" in the sandbox's home.
class TestIde {
public:
    explicit TestIde(const ServerOptions& options = {}) : server(options) {
        output.clear();
        onOutput = nullptr;
        server.AddProject("$/App");
        RememberLogin(server);
    }

    static QString Library() { return platform::JoinPath(platform::ProgramFolder(), "libRyxScc.so"); }
    static QString Local(const QString& name = {}) { return QDir::cleanPath(HomePath("work/App/" + name)); }
    static std::string Path(const QString& name = {}) { return Local(name).toStdString(); }
    static SccHost::Paths Paths(const QStringList& names) {
        SccHost::Paths paths;
        for (const QString& name : names) paths.push_back(Path(name));
        return paths;
    }

    // Settings count from the next Load.
    static void Set(const QString& name, const QString& value) { Settings().Write(name, value); }
    static platform::SettingsFile Settings() { return {"Telvaro", "Telvaro"}; }

    QString AuxPath() const { return QString("%1:%2:Main").arg(server.Host()).arg(server.Port()); }

    void Load() {
        host.reset();
        host.emplace(Library().toStdString());
        host->auxPath.Set(AuxPath().toStdString());
        host->project.Set("$/App");
        host->folder.Set(Path());
    }

    void Open() {
        Load();
        ASSERT_EQ(host->OpenProject(TextOut), SCC_OK);
    }

    // Gives the server the files, each holding its own name, and fetches them.
    void OpenWith(const QStringList& names) {
        for (const QString& name : names) server.AddFile("$/App/" + name, name.toUtf8());
        Open();
        ASSERT_EQ(host->Get(Paths(names)), SCC_OK);
        server.ClearRequests();
        output.clear();
    }

    int32_t Status(const QString& name) { return host->QueryInfo({Path(name)}).at(0); }

    static int32_t TextOut(const char* text, int32_t type) {
        EXPECT_EQ(type, SCC_MSG_INFO);
        output << text;
        if (onOutput) onOutput();
        return 0;
    }

    // The interface gives the text-out callback nothing to find its owner by.
    static inline QStringList output;
    static inline std::function<void()> onOutput;

    StandInServer server;
    std::optional<SccHost> host;
};

}  // namespace test
