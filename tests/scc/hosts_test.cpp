#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include "client/core/cache/cache_format.h"
#include "client/core/session/session.h"
#include "tests/client/core/scripted_user.h"
#include "tests/scc/ide_test.h"
#include "tests/support/server/client_home.h"
#include "tests/support/wait.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SccHosts : public IdeTest {
protected:
    // A project, and the folder that the IDE opens it in.
    struct Binding {
        QString project;
        QString folder;
    };

    // What the host without Qt prints.
    std::string RunPlainHost(const QStringList& command, const QString& library = Library(),
                             const Binding& binding = {"$/App", Local()}) {
        QProcess process;
        process.start(platform::JoinPath(platform::ProgramFolder(), "scc_host"),
                      QStringList{library, AuxPath(), binding.project, binding.folder} + command);
        EXPECT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit);
        const std::string printed = process.readAllStandardOutput().toStdString();
        EXPECT_EQ(process.exitCode(), printed.find("result -") != std::string::npos)
            << process.readAllStandardError().data();
        return printed;
    }

    // The client program's session, logged in as the remembered user.
    class Client {
    public:
        explicit Client(const StandInServer& server) : session(app, user) {
            session.ConnectToServer({server.Host(), server.Port()}, {.askLogin = false});
            Settle();
        }
        void Settle() {
            ASSERT_TRUE(WaitUntil([&] { return session.IsSettled(); }));
        }

        struct App : ryx::CRyxApp {
            App() { LoadSettings(); }
        } app;
        ScriptedUser user;
        ryx::Session session;
    };

    static QTimer* FindTimer(const QString& name) {
        const QList<QTimer*> timers = qApp->findChildren<QTimer*>(name);
        const auto running = std::ranges::find_if(timers, &QTimer::isActive);
        return running == timers.end() ? nullptr : *running;
    }

    static void Tick(const QString& name) { ASSERT_TRUE(QMetaObject::invokeMethod(FindTimer(name), "timeout")); }
};

TEST_F(SccHosts, TheLibraryExportsItsInterfaceAndNothingElse) {
    QProcess symbols;
    symbols.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols", Library()});
    ASSERT_TRUE(symbols.waitForFinished(-1));
    const QStringList names = QString(symbols.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(names.size(), 25);
    EXPECT_EQ(names.filter(QRegularExpression("^Scc")), names);

    Load();
    void* context = nullptr;
    SccBuffer name(SCC_NAME_LEN);
    SccBuffer label(SCC_AUXLABEL_LEN);
    uint32_t capabilities = 0;
    int32_t lengths[2] = {};
    EXPECT_EQ(SCC_EXPORT(*host, SccGetVersion)(), 0x00010003);
    ASSERT_EQ(SCC_EXPORT(*host, SccInitialize)(&context, nullptr, nullptr, name.Data(), &capabilities, label.Data(),
                                               &lengths[0], &lengths[1]),
              SCC_OK);
    EXPECT_EQ(name.Text() + '|' + label.Text(), "Telvaro|SourceSafe Project:");
    EXPECT_EQ(capabilities, 0xDE00B2FF);
    EXPECT_THAT(lengths, ElementsAre(63, 4095));

    const char* files[] = {"/a.sln/readme", "a.txt", "App.VCPROJ", "tool.exe"};
    SCCBOOL creates[] = {7, 7, 7, 7};
    EXPECT_EQ(SCC_EXPORT(*host, SccWillCreateSccFile)(context, 4, files, creates), SCC_OK);
    EXPECT_THAT(creates, ElementsAre(0, 0, 1, 1));

    EXPECT_EQ(SCC_EXPORT(*host, SccUninitialize)(context), SCC_OK);
    EXPECT_EQ(SCC_EXPORT(*host, SccUninitialize)(context), kFailed);
}

TEST_F(SccHosts, BadArgumentsGiveAResultCode) {
    OpenWith({"a"});
    void* const own = host->Context();
    const std::string path = Path("a");
    const std::string endless(100'000, 'x');
    const char* good[] = {path.c_str()};
    const char* holed[] = {path.c_str(), nullptr};
    const char* tooLong[] = {endless.c_str()};
    int32_t words[2] = {};
    const struct {
        void* context;
        int32_t count;
        const char** files;
    } cases[] = {{nullptr, 1, good}, {words, 1, good}, {own, -1, good},
                 {own, 1, nullptr},  {own, 2, holed},  {own, 1, tooLong}};
    for (const auto& [context, count, files] : cases) {
        EXPECT_THAT((std::array{
                        SCC_EXPORT(*host, SccGet)(context, nullptr, count, files, 0, nullptr),
                        SCC_EXPORT(*host, SccCheckin)(context, nullptr, count, files, nullptr, 0, nullptr),
                        SCC_EXPORT(*host, SccAdd)(context, nullptr, count, files, nullptr, nullptr, nullptr),
                        SCC_EXPORT(*host, SccQueryInfo)(context, count, files, words),
                    }),
                    Each(kFailed));
    }
    std::string unterminated = endless;
    const auto open = [&](char* user, char* project, const char* folder) {
        return SCC_EXPORT(*host, SccOpenProject)(own, nullptr, user, project, folder, nullptr, nullptr, nullptr, 0);
    };
    EXPECT_THAT((std::array{
                    SCC_EXPORT(*host, SccQueryInfo)(own, 1, good, nullptr),
                    SCC_EXPORT(*host, SccPopulateList)(own, 0, 1, good, nullptr, nullptr, nullptr, 0),
                    SCC_EXPORT(*host, SccRename)(own, nullptr, good[0], nullptr),
                    SCC_EXPORT(*host, SccDiff)(own, nullptr, nullptr, 0, nullptr),
                    SCC_EXPORT(*host, SccHistory)(own, nullptr, 0, nullptr, 0, nullptr),
                    SCC_EXPORT(*host, SccIsMultiCheckoutEnabled)(own, nullptr),
                    SCC_EXPORT(*host, SccGetProjPath)(own, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr),
                    open(nullptr, nullptr, "/"),
                    open(unterminated.data(), host->project.Data(), "/"),
                    open(nullptr, unterminated.data(), "/"),
                }),
                Each(kFailed));
    for (const char* folder : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(open(nullptr, host->project.Data(), folder), SCC_E_INVALIDFILEPATH);
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(SccHosts, WithoutQtOrADisplayMessagesAreTextAndQuestionsCancelled) {
    server.AddFile("$/App/a", "first");
    qunsetenv("QT_QPA_PLATFORM");
    EXPECT_THAT(RunPlainHost({"checkout", "a"}),
                HasSubstr("Checking Out File: $/App/a\nRetrieving File: $/App/a\nresult 0"));
    WriteFile(Local("a"), "second");
    EXPECT_THAT(RunPlainHost({"checkin", "-m", "Plain", "a"}), HasSubstr("result 0"));
    EXPECT_EQ(server.Contents("$/App/a"), "second");
    // What cannot be shown is no failure, nor a choice of the user's.
    for (const char* command : {"history", "properties"}) {
        EXPECT_THAT(RunPlainHost({command, "a"}), HasSubstr("result 0"));
    }

    // A display that is named but not there.
    qputenv("DISPLAY", HomePath("no-display:0").toUtf8());
    EXPECT_THAT(RunPlainHost({"checkin", "a"}), HasSubstr("File not locked: $/App/a\nresult -15"));
    server.DropAtNext(105);
    EXPECT_THAT(RunPlainHost({"get", "a"}), HasSubstr("result -8"));
    Set("Remember Password", "off");
    EXPECT_THAT(RunPlainHost({"get", "a"}), HasSubstr("result -15"));
}

// The cache holds one local version per file, and it describes the copy in one folder: the project's working folder.
// However the client and IDEs lay out their folders, every copy whose version is recorded stays current, a copy
// elsewhere reads as not current and cannot be checked in by a host with nothing to ask on, and the edit is what goes
// in.
TEST_F(SccHosts, EachProjectsVersionsDescribeTheCopiesOfOneFolderWhateverTheLayout) {
    enum Actor { kClient = -1, kFirstIde, kSecondIde };
    struct Step {
        int actor;
        // The host's commands, on paths below its folder; the client's "get" (with a folder below the home folder
        // after the paths, first made the project's own), "checkout", "checkin", "rename" and "move", on database
        // paths; "theirs", where another user checks in a text ("theirs" unless given) at a database path, or adds it
        // there; and "edit" (with a text, "edited" unless given), "absent" and "holds" (the file's text), on paths
        // below the home folder.
        QString command;
        QStringList arguments;
        // The end of what the host prints, or the file below the home folder that the client checks in from.
        QString outcome = {};
    };
    const struct {
        const char* layout;
        QStringList files;  // On the server, each holding "first".
        std::vector<Binding> bindings;
        std::vector<Step> steps;
        QString edited;  // The file whose edit goes in.
        // Symbolic links made below the home folder before the bound folders, each with its target.
        std::vector<std::pair<QString, QString>> links = {};
    } layouts[] = {
        {"an IDE's project beside the client's",
         {"$/Dev/App/a.c", "$/Dev/Lib/l.c"},
         {{"$/Dev/App", HomePath("ide/App")}},
         {
             {kClient, "get", {"$/Dev/App/a.c", "$/Dev/Lib/l.c"}},
             {kClient, "checkout", {"$/Dev/Lib/l.c"}},
             {kClient, "edit", {"client/Dev/Lib/l.c"}},
             {kFirstIde, "get", {"a.c", "../Lib/l.c"}, "Retrieving File: $/Dev/Lib/l.c\nresult 0\n"},
             {kFirstIde, "status", {"a.c", "../Lib/l.c"}, "status 0x0001\nstatus 0x1023\nresult 0\n"},
             {kFirstIde, "checkin", {"../Lib/l.c"}, "File has \"Unknown\" status: $/Dev/Lib/l.c\nresult -15\n"},
             {kClient, "checkin", {"$/Dev/Lib/l.c"}, "client/Dev/Lib/l.c"},
         },
         "$/Dev/Lib/l.c"},
        {"an IDE that opens the client's project in a folder of its own",
         {"$/Opn/a.c"},
         {{"$/Opn", HomePath("ide/Opn")}},
         {
             {kClient, "get", {"$/Opn/a.c"}},
             {kClient, "checkout", {"$/Opn/a.c"}},
             {kFirstIde, "status", {"a.c"}, "status 0x1023\nresult 0\n"},
             {kFirstIde, "get", {"a.c"}, "Retrieving File: $/Opn/a.c\nresult 0\n"},
             {kClient, "edit", {"ide/Opn/a.c"}},
             {kClient, "checkin", {"$/Opn/a.c"}, "ide/Opn/a.c"},
         },
         "$/Opn/a.c"},
        {"two contexts on nested projects",
         {"$/Sol/s.c", "$/Sol/Lib/l.c", "$/Sol/Lib/m.c"},
         {{"$/Sol", HomePath("nested/Sol")}, {"$/Sol/Lib", HomePath("nested/Lib")}},
         {
             {kSecondIde, "get", {"l.c", "m.c"}, "Retrieving File: $/Sol/Lib/m.c\nresult 0\n"},
             {kSecondIde, "checkout", {"l.c"}, "Retrieving File: $/Sol/Lib/l.c\nresult 0\n"},
             {kClient, "edit", {"nested/Lib/l.c"}},
             {kFirstIde, "get-all", {}, "result 0\n"},
             {kFirstIde, "status", {"s.c", "Lib/m.c"}, "status 0x0001\nstatus 0x0021\nresult 0\n"},
             {kSecondIde, "status", {"m.c"}, "status 0x0001\nresult 0\n"},
             {kSecondIde, "get", {"m.c"}, "Retrieving File: $/Sol/Lib/m.c\nresult 0\n"},
             {kSecondIde, "checkin", {"l.c"}, "Checking In File: $/Sol/Lib/l.c\nresult 0\n"},
             {kSecondIde, "status", {"l.c", "m.c"}, "status 0x0001\nstatus 0x0001\nresult 0\n"},
         },
         "$/Sol/Lib/l.c"},
        {"a subproject that the server spells in another case than the IDE's folder",
         {"$/Case/Src/s.c", "$/Case/Src/t.c"},
         {{"$/Case", HomePath("ide/case")}},
         {
             {kFirstIde, "get", {"src/s.c", "src/t.c"}, "Retrieving File: $/Case/src/t.c\nresult 0\n"},
             {kFirstIde, "get-all", {}, "result 0\n"},
             {kClient, "absent", {"ide/case/Src"}},
             {kFirstIde, "status", {"src/s.c", "src/t.c"}, "status 0x0001\nstatus 0x0001\nresult 0\n"},
             {kFirstIde, "checkout", {"src/s.c"}, "Retrieving File: $/Case/src/s.c\nresult 0\n"},
             {kClient, "edit", {"ide/case/src/s.c"}},
             {kFirstIde, "checkin", {"src/s.c"}, "Checking In File: $/Case/src/s.c\nresult 0\n"},
             {kFirstIde, "status", {"src/s.c"}, "status 0x0001\nresult 0\n"},
         },
         "$/Case/Src/s.c"},
        {"a first copy beside the bound folder",
         {"$/Ledger/Tests/totals.csv"},
         {{"$/Ledger/Source", HomePath("ide/Source")}},
         {
             {kFirstIde, "get", {"../Tests/totals.csv"}, "Retrieving File: $/Ledger/Tests/totals.csv\nresult 0\n"},
             {kFirstIde, "status", {"../Tests/totals.csv"}, "status 0x0001\nresult 0\n"},
             {kFirstIde, "checkout", {"../Tests/totals.csv"}, "Retrieving File: $/Ledger/Tests/totals.csv\nresult 0\n"},
             {kClient, "edit", {"ide/Tests/totals.csv"}},
             {kFirstIde, "checkin", {"../Tests/totals.csv"}, "Checking In File: $/Ledger/Tests/totals.csv\nresult 0\n"},
             {kFirstIde, "status", {"../Tests/totals.csv"}, "status 0x0001\nresult 0\n"},
         },
         "$/Ledger/Tests/totals.csv"},
        {"a first copy in a folder spelt in another case",
         {"$/Books/Source/ledger.c"},
         {{"$/Books", HomePath("ide/books")}},
         {
             {kFirstIde, "get", {"source/ledger.c"}, "Retrieving File: $/Books/source/ledger.c\nresult 0\n"},
             {kFirstIde, "status", {"source/ledger.c"}, "status 0x0001\nresult 0\n"},
             {kFirstIde, "checkout", {"source/ledger.c"}, "Retrieving File: $/Books/source/ledger.c\nresult 0\n"},
             {kClient, "edit", {"ide/books/source/ledger.c"}},
             {kFirstIde, "checkin", {"source/ledger.c"}, "Checking In File: $/Books/source/ledger.c\nresult 0\n"},
             {kFirstIde, "status", {"source/ledger.c"}, "status 0x0001\nresult 0\n"},
         },
         "$/Books/Source/ledger.c"},
        {"a folder that the client stored with a trailing slash",
         {"$/Mail/Source/inbox.c"},
         {{"$/Mail/Source", HomePath("ide/mail")}},
         {
             {kClient, "get", {"$/Mail/Source/inbox.c", "ide/mail/"}},
             {kFirstIde, "status", {"inbox.c"}, "status 0x0001\nresult 0\n"},
             {kFirstIde, "checkout", {"inbox.c"}, "Retrieving File: $/Mail/Source/inbox.c\nresult 0\n"},
             {kClient, "edit", {"ide/mail/inbox.c"}},
             {kFirstIde, "checkin", {"inbox.c"}, "Checking In File: $/Mail/Source/inbox.c\nresult 0\n"},
             {kFirstIde, "status", {"inbox.c"}, "status 0x0001\nresult 0\n"},
         },
         "$/Mail/Source/inbox.c"},
        {"a project that the client renames",
         {"$/Ren/App/a.txt"},
         {},
         {
             {kClient, "get", {"$/Ren/App/a.txt"}},
             {kClient, "checkout", {"$/Ren/App/a.txt"}},
             {kClient, "edit", {"client/Ren/App/a.txt"}},
             {kClient, "rename", {"$/Ren/App", "App2"}},
             {kClient, "get", {"$/Ren/App2/a.txt"}},
             {kClient, "absent", {"client/Ren/App2"}},
             {kClient, "checkin", {"$/Ren/App2/a.txt"}, "client/Ren/App/a.txt"},
         },
         "$/Ren/App2/a.txt"},
        {"a project that the client moves",
         {"$/Mov/App/a.txt", "$/Mov/Dest/d.txt"},
         {{"$/Mov/Dest", HomePath("ide/Dest")}},
         {
             {kClient, "get", {"$/Mov/App/a.txt"}},
             {kClient, "checkout", {"$/Mov/App/a.txt"}},
             {kClient, "edit", {"client/Mov/App/a.txt"}},
             {kClient, "move", {"$/Mov/App", "$/Mov/Dest"}},
             {kClient, "get", {"$/Mov/Dest/App/a.txt"}},
             {kClient, "absent", {"client/Mov/Dest"}},
             {kFirstIde, "get", {"App/a.txt"}, "result 0\n"},
             {kFirstIde, "status", {"App/a.txt"}, "status 0x1023\nresult 0\n"},
             {kClient, "checkin", {"$/Mov/Dest/App/a.txt"}, "client/Mov/App/a.txt"},
         },
         "$/Mov/Dest/App/a.txt"},
        {"one folder reached through a symbolic link and by its real path",
         {"$/Dev/Net/a.c", "$/Dev/Net/b.c"},
         {{"$/Dev/Net", HomePath("data2/src/Net")}, {"$/Dev/Net", HomePath("src/Net")}},
         {
             {kFirstIde, "get", {"a.c", "b.c"}, "Retrieving File: $/Dev/Net/b.c\nresult 0\n"},
             {kFirstIde, "checkout", {"a.c"}, "Retrieving File: $/Dev/Net/a.c\nresult 0\n"},
             {kClient, "edit", {"data2/src/Net/a.c"}},
             {kSecondIde, "status", {"a.c", "b.c"}, "status 0x1803\nstatus 0x0001\nresult 0\n"},
             {kSecondIde, "checkin", {"a.c"}, "Checking In File: $/Dev/Net/a.c\nresult 0\n"},
             {kFirstIde, "status", {"a.c", "b.c"}, "status 0x0001\nstatus 0x0001\nresult 0\n"},
         },
         "$/Dev/Net/a.c",
         {{"src", "data2/src"}}},
        {"a solution whose subproject has its own folder beside the solution's",
         {"$/Suite/s.c", "$/Suite/App/a.c", "$/Suite/Tools/l.c", "$/Suite/Tools/m.c"},
         {{"$/Suite", HomePath("ide/Suite")}, {"$/Suite/Tools", HomePath("ide/Tools")}},
         {
             {kSecondIde, "get", {"l.c"}, "Retrieving File: $/Suite/Tools/l.c\nresult 0\n"},
             {kFirstIde, "get-all", {}, "result 0\n"},
             {kClient, "absent", {"ide/Suite/Tools"}},
             {kClient, "holds", {"ide/Tools/m.c", "first"}},
             {kFirstIde, "status", {"s.c", "App/a.c"}, "status 0x0001\nstatus 0x0001\nresult 0\n"},
             {kSecondIde, "status", {"l.c", "m.c"}, "status 0x0001\nstatus 0x0001\nresult 0\n"},
             {kSecondIde, "checkout", {"m.c"}, "Retrieving File: $/Suite/Tools/m.c\nresult 0\n"},
             {kClient, "edit", {"ide/Tools/m.c"}},
             {kClient, "theirs", {"$/Suite/Tools/l.c"}},
             {kClient, "theirs", {"$/Suite/Tools/New/n.c"}},
             {kFirstIde, "get-all", {}, "Retrieving Project: $/Suite\nresult 0\n"},
             {kClient, "absent", {"ide/Suite/Tools"}},
             {kClient, "holds", {"ide/Tools/l.c", "theirs"}},
             {kClient, "holds", {"ide/Tools/New/n.c", "theirs"}},
             {kSecondIde, "checkin", {"m.c"}, "Checking In File: $/Suite/Tools/m.c\nresult 0\n"},
             // A file asked for by its path goes where the IDE asked.
             {kFirstIde, "get", {"Tools/l.c"}, "Retrieving File: $/Suite/Tools/l.c\nresult 0\n"},
             {kClient, "holds", {"ide/Suite/Tools/l.c", "theirs"}},
             {kSecondIde, "status", {"l.c", "m.c"}, "status 0x0001\nstatus 0x0001\nresult 0\n"},
         },
         "$/Suite/Tools/m.c"},
        {"a file that the server spells in another case than the IDE's folder",
         {"$/Cap/Main.c"},
         {{"$/Cap", HomePath("ide/Cap")}},
         {
             {kFirstIde, "get", {"main.c"}, "Retrieving File: $/Cap/main.c\nresult 0\n"},
             {kClient, "absent", {"ide/Cap/Main.c"}},
             {kClient, "theirs", {"$/Cap/Main.c", "second"}},
             {kFirstIde, "status", {"main.c"}, "status 0x0021\nresult 0\n"},
             {kFirstIde, "get-all", {}, "Retrieving Project: $/Cap\nresult 0\n"},
             {kClient, "absent", {"ide/Cap/Main.c"}},
             {kClient, "holds", {"ide/Cap/main.c", "second"}},
             {kFirstIde, "status", {"main.c"}, "status 0x0001\nresult 0\n"},
             {kClient, "theirs", {"$/Cap/Main.c", "third"}},
             {kFirstIde, "checkout", {"main.c"}, "Retrieving File: $/Cap/main.c\nresult 0\n"},
             {kClient, "absent", {"ide/Cap/Main.c"}},
             {kClient, "holds", {"ide/Cap/main.c", "third"}},
             {kClient, "edit", {"ide/Cap/main.c"}},
             {kFirstIde, "checkin", {"main.c"}, "Checking In File: $/Cap/main.c\nresult 0\n"},
             {kFirstIde, "status", {"main.c"}, "status 0x0001\nresult 0\n"},
             {kClient, "absent", {"ide/Cap/Main.c"}},
         },
         "$/Cap/Main.c"},
        {"a copy in the server's spelling before the IDE names its own",
         {"$/Led/Main.c"},
         {{"$/Led", HomePath("ide/Led")}},
         {
             {kFirstIde, "get-all", {}, "Retrieving Project: $/Led\nresult 0\n"},
             {kClient, "holds", {"ide/Led/Main.c", "first"}},
             {kFirstIde, "get", {"main.c"}, "result 0\n"},
             {kClient, "absent", {"ide/Led/Main.c"}},
             {kClient, "holds", {"ide/Led/main.c", "first"}},
             {kClient, "theirs", {"$/Led/Main.c", "second"}},
             {kFirstIde, "get-all", {}, "Retrieving Project: $/Led\nresult 0\n"},
             {kClient, "holds", {"ide/Led/main.c", "second"}},
             {kFirstIde, "status", {"main.c"}, "status 0x0001\nresult 0\n"},
             {kFirstIde, "checkout", {"main.c"}, "result 0\n"},
             {kClient, "holds", {"ide/Led/main.c", "second"}},
             {kClient, "edit", {"ide/Led/main.c"}},
             {kFirstIde, "checkin", {"main.c"}, "Checking In File: $/Led/main.c\nresult 0\n"},
             {kFirstIde, "status", {"main.c"}, "status 0x0001\nresult 0\n"},
             {kClient, "absent", {"ide/Led/Main.c"}},
         },
         "$/Led/Main.c"},
        {"an unrelated copy in a third spelling beside the IDE's",
         {"$/Var/Main.c"},
         {{"$/Var", HomePath("ide/Var")}},
         {
             {kFirstIde, "get", {"main.c"}, "Retrieving File: $/Var/main.c\nresult 0\n"},
             {kClient, "edit", {"ide/Var/MAIN.C", "unrelated"}},
             {kClient, "theirs", {"$/Var/Main.c", "second"}},
             {kFirstIde, "get-all", {}, "Retrieving Project: $/Var\nresult 0\n"},
             {kClient, "absent", {"ide/Var/Main.c"}},
             {kClient, "holds", {"ide/Var/main.c", "second"}},
             {kClient, "holds", {"ide/Var/MAIN.C", "unrelated"}},
             {kFirstIde, "status", {"main.c"}, "status 0x0001\nresult 0\n"},
             {kFirstIde, "checkout", {"main.c"}, "result 0\n"},
             {kClient, "edit", {"ide/Var/main.c"}},
             {kFirstIde, "checkin", {"main.c"}, "Checking In File: $/Var/main.c\nresult 0\n"},
             {kClient, "holds", {"ide/Var/MAIN.C", "unrelated"}},
             {kClient, "absent", {"ide/Var/Main.c"}},
         },
         "$/Var/Main.c"},
    };
    for (const auto& row : layouts) {
        for (const QString& path : row.files) server.AddFile(path, "first");
        for (const Binding& binding : row.bindings) server.AddProject(binding.project);
    }
    qunsetenv("QT_QPA_PLATFORM");
    Client client(server);
    ryx::Session& session = client.session;
    {
        const ryx::BusyShare busy = session.BeginBusy();
        session.Tree().SetWorkingFolder("$/", HomePath("client"));
    }
    const auto send = [&](ryx::CProtocolMessage request, ryx::RequestContext context = {}) {
        ASSERT_TRUE(session.Send(std::move(request), std::move(context)));
        client.Settle();
    };
    const auto runClient = [&](const QString& command, const QStringList& arguments, const QString& outcome) {
        const auto [project, name] = ryx::SplitAtLastSeparator(arguments.value(0));
        if (command == "get" && !arguments.last().startsWith("$/")) {
            const ryx::BusyShare busy = session.BeginBusy();
            session.Tree().SetWorkingFolder(project, HomePath(arguments.last()));
        }
        if (command == "get") {
            for (const QString& path : arguments.filter("$/")) {
                const auto [parent, file] = ryx::SplitAtLastSeparator(path);
                send(ryx::requests::GetFile(parent, file));
            }
        } else if (command == "checkout") {
            send(ryx::requests::CheckOutFile(project, name));
        } else if (command == "checkin") {
            const auto upload = [&] {
                const ryx::BusyShare busy = session.BeginBusy();
                const QString local = session.Locate(project, name).LocalPath();
                EXPECT_EQ(local, HomePath(outcome));
                return ryx::ReadUpload(session.App(), local);
            }();
            ASSERT_TRUE(upload);
            send(ryx::requests::CheckIn(project, name, *upload, {}), {.sent = ryx::Fingerprint::Of(upload->contents)});
        } else if (command == "rename") {
            send(ryx::requests::Rename(arguments[0], {}, arguments[1]));
        } else if (command == "move") {
            send(ryx::requests::Move(arguments[0], {}, arguments[1]));
        }
        EXPECT_THAT(client.user.failures, IsEmpty());
        client.user.failures.clear();
    };

    for (const auto& [layout, files, bindings, steps, edited, links] : layouts) {
        SCOPED_TRACE(layout);
        for (const auto& [link, target] : links) {
            ASSERT_TRUE(QDir().mkpath(HomePath(target)) && QFile::link(HomePath(target), HomePath(link)));
        }
        for (const Binding& binding : bindings) ASSERT_TRUE(QDir().mkpath(binding.folder));
        for (const auto& [actor, command, arguments, outcome] : steps) {
            SCOPED_TRACE((command + ' ' + arguments.join(' ')).toStdString());
            if (command == "edit") {
                WriteFile(HomePath(arguments[0]), arguments.value(1, "edited").toUtf8());
            } else if (command == "absent") {
                EXPECT_FALSE(QFileInfo::exists(HomePath(arguments[0])));
            } else if (command == "holds") {
                EXPECT_EQ(Contents(HomePath(arguments[0])), arguments[1].toUtf8());
            } else if (command == "theirs") {
                const QByteArray text = arguments.value(1, "theirs").toUtf8();
                server.Exists(arguments[0]) ? server.CheckIn(arguments[0], text) : server.AddFile(arguments[0], text);
            } else if (actor == kClient) {
                runClient(command, arguments, outcome);
            } else {
                EXPECT_THAT(RunPlainHost(QStringList{command} + arguments, Library(), bindings.at(actor)),
                            testing::EndsWith(outcome.toStdString()));
            }
        }
        EXPECT_EQ(server.Contents(edited), "edited");
    }
}

// The IDE names main.c where the recorded copy is Main.c. Where renaming that copy could lose an edit or another file,
// nothing is written, renamed or sent, and the message names both files.
TEST_F(SccHosts, AnotherSpellingNeverTakesOverAnEditedCopyOrASecondOne) {
    const struct {
        const char* situation;
        QString main;  // What Main.c holds after the project's get, and main.c where it is given.
        std::optional<QString> other;
        QString refusal;
    } situations[] = {
        {"the recorded copy holds edits",
         "mine",
         {},
         Local("Main.c") + " holds edits to $/App/main.c, and is not renamed to " + Local("main.c") +
             "; check it in or rename it first"},
        {"both copies exist", "first", "other",
         Local("Main.c") + " and " + Local("main.c") +
             " are both copies of $/App/main.c; rename or remove one of them"
             " first"},
    };
    server.AddFile("$/App/Main.c", "first");
    qunsetenv("QT_QPA_PLATFORM");
    for (const auto& [situation, main, other, refusal] : situations) {
        SCOPED_TRACE(situation);
        QDir(Local()).removeRecursively();
        ASSERT_THAT(RunPlainHost({"get-all"}), testing::EndsWith("result 0\n"));
        WriteFile(Local("Main.c"), main.toUtf8());
        if (other) WriteFile(Local("main.c"), other->toUtf8());
        server.ClearRequests();
        for (const char* command : {"get", "checkout", "checkin"}) {
            EXPECT_THAT(RunPlainHost({command, "main.c"}),
                        testing::EndsWith((refusal + "\nresult -15\n").toStdString()));
        }
        EXPECT_EQ(Contents(Local("Main.c")), main.toUtf8());
        EXPECT_EQ(Contents(Local("main.c")), other.value_or("<missing>").toUtf8());
        for (const int code : server.RequestCodes()) EXPECT_THAT(code, testing::AnyOf(100, 101, 102, 123));
        EXPECT_EQ(server.Contents("$/App/Main.c"), "first");
    }

    // Where the two names are one file, as on a file system that ignores case, that file is the IDE's.
    QDir(Local()).removeRecursively();
    ASSERT_THAT(RunPlainHost({"get-all"}), testing::EndsWith("result 0\n"));
    ASSERT_EQ(::link(qPrintable(Local("Main.c")), qPrintable(Local("main.c"))), 0);
    EXPECT_THAT(RunPlainHost({"status", "main.c"}), testing::EndsWith("status 0x0021\nresult 0\n"));
    EXPECT_THAT(RunPlainHost({"get", "main.c"}), testing::EndsWith("result 0\n"));
    EXPECT_THAT(RunPlainHost({"status", "main.c"}), testing::EndsWith("status 0x0001\nresult 0\n"));
}

// However a copy came to hold a version without its record knowing, a get records it at that version without a word,
// and the IDE's check-in of it goes in.
TEST_F(SccHosts, ACopyThatHoldsTheVersionSentIsThatVersionHoweverItsRecordWasLost) {
    const Binding other{"$/App", HomePath("ide/App")};
    const auto forgetRecordedVersions = [] {
        ryx::ProjectTree saved;
        ASSERT_TRUE(ryx::ReadCache(Contents(CacheFilePath()), saved));
        saved.FindProjectItem("$/App")->ForgetLocalVersions();
        WriteFile(CacheFilePath(), ryx::FormatCache(saved, "$/App"));
    };
    const struct {
        const char* road;
        std::function<void()> make;
    } roads[] = {
        {"a recursive get cut short before it saved its records",
         [&] {
             RunPlainHost({"get-all"});
             forgetRecordedVersions();
         }},
        {"a tree copied into the working folder",
         [&] {
             for (const QString name : {"a.c", "b.c"}) WriteFile(Local(name), server.Contents("$/App/" + name));
         }},
        {"a fresh cache",
         [&] {
             RunPlainHost({"get-all"});
             QFile::remove(CacheFilePath());
         }},
        {"going back to the folder after an IDE used another",
         [&] {
             RunPlainHost({"get-all"});
             RunPlainHost({"get-all"}, Library(), other);
         }},
    };
    server.AddFile("$/App/a.c", "first");
    server.AddFile("$/App/b.c", "first");
    server.CheckIn("$/App/b.c", "second");
    qunsetenv("QT_QPA_PLATFORM");
    for (const auto& [road, make] : roads) {
        SCOPED_TRACE(road);
        QFile::remove(CacheFilePath());
        QDir(Local()).removeRecursively();
        QDir(other.folder).removeRecursively();
        make();
        const std::string got = RunPlainHost({"get", "a.c", "b.c"});
        EXPECT_THAT(got, testing::EndsWith("result 0\n"));
        EXPECT_THAT(got, testing::Not(HasSubstr("Unknown")));
        EXPECT_THAT(RunPlainHost({"status", "a.c", "b.c"}),
                    testing::EndsWith("status 0x0001\nstatus 0x0001\nresult 0\n"));
        EXPECT_THAT(RunPlainHost({"checkout", "b.c"}), testing::EndsWith("result 0\n"));
        const QByteArray edited = server.Contents("$/App/b.c") + "\r\nmine";
        WriteFile(Local("b.c"), edited);
        EXPECT_THAT(RunPlainHost({"checkin", "b.c"}), testing::EndsWith("Checking In File: $/App/b.c\nresult 0\n"));
        EXPECT_EQ(server.Contents("$/App/b.c"), edited);
    }
}

TEST_F(SccHosts, TheClientIsStartedFromTheLibrarysOwnFolder) {
    const FakeProgram client("ryx");
    const QString library = QFileInfo(client.Path()).dir().filePath("libRyxScc.so");
    ASSERT_TRUE(QFile::copy(Library(), library));
    EXPECT_THAT(RunPlainHost({"client"}, library), HasSubstr("result 0"));
    EXPECT_THAT(client.Arguments(), IsEmpty());
    QFile::remove(client.Path());
    EXPECT_THAT(RunPlainHost({"client"}, library), HasSubstr("Unable to execute Telvaro\nresult -15"));
}

TEST_F(SccHosts, ThreadsOfAHostWithoutQtTakeTurns) {
    QStringList names;
    for (int i = 0; i < 16; ++i)
        server.AddFile("$/App/" + names.emplace_back(QString::number(i)), QByteArray::number(i));
    EXPECT_THAT(RunPlainHost(QStringList{"get-in-threads"} + names), HasSubstr("result 0"));
    for (const QString& name : names) EXPECT_EQ(Contents(Local(name)), name.toUtf8());
}

// Counts the calls that other threads hand to the application's thread, each as one queued call to the application.
class HandedOverCalls : public QObject {
public:
    HandedOverCalls() { QCoreApplication::instance()->installEventFilter(this); }

    int Count() const { return count_; }

private:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == QCoreApplication::instance() && event->type() == QEvent::MetaCall) ++count_;
        return false;
    }

    int count_ = 0;
};

TEST_F(SccHosts, CallsFromSeveralThreadsTakeTurnsAndCanShowDialogs) {
    const QStringList names{"a", "b", "c", "d"};
    OpenWith(names);
    std::vector<std::future<void>> threads;
    const auto finished = [](const std::future<void>& thread) {
        return thread.wait_for(0s) == std::future_status::ready;
    };
    ExpectDialog("propertiesDlg", [&](QDialog& dialog) {
        // These calls arrive in the dialog's event loop, and must wait there instead of being refused.
        const HandedOverCalls arrived;
        for (const QString& name : names) {
            threads.push_back(std::async(std::launch::async, [this, path = Path(name)] {
                for (int i = 0; i < 5; ++i) {
                    EXPECT_EQ(host->Checkout({path}), SCC_OK);
                    EXPECT_THAT(host->QueryInfo({path}), ElementsAre(kMine));
                    EXPECT_EQ(host->Checkin({path}), SCC_OK);
                }
            }));
        }
        EXPECT_TRUE(WaitUntil([&] { return arrived.Count() >= names.size(); }));
        EXPECT_THAT(server.RequestCodes(), ElementsAre(126));
        dialog.reject();
    });
    auto first = std::async(std::launch::async, [this] { EXPECT_EQ(host->Properties(Path("a")), SCC_OK); });
    ASSERT_TRUE(WaitUntil([&] { return finished(first) && std::ranges::all_of(threads, finished); }));
    for (const QString& name : names) EXPECT_EQ(server.Version("$/App/" + name), 6);
}

// A host may free a project's callback once it has closed that project, or failed to open it.
TEST_F(SccHosts, MessagesGoOnlyToTheCallbackOfTheLatestProjectStillOpen) {
    static QStringList heardBySecond;
    static QStringList heardByFailed;
    heardBySecond.clear();
    heardByFailed.clear();
    OpenWith({"a"});
    const auto open = [&](SccHost& ide, const char* project, SccTextOutProc textOut) {
        ide.auxPath.Set(AuxPath().toStdString());
        ide.project.Set(project);
        ide.folder.Set(Path());
        return ide.OpenProject(textOut);
    };
    const auto get = [&] { ASSERT_EQ(host->Get(Paths({"a"})), SCC_OK); };
    const QString retrieving = "Retrieving File: $/App/a";

    auto second = std::make_optional<SccHost>(Library().toStdString());
    ASSERT_EQ(open(*second, "$/App",
                   [](const char* text, int32_t) -> int32_t {
                       heardBySecond << text;
                       return 0;
                   }),
              SCC_OK);
    SccHost failed(Library().toStdString());
    ASSERT_EQ(open(failed, "$/Nowhere",
                   [](const char* text, int32_t) -> int32_t {
                       heardByFailed << text;
                       return 0;
                   }),
              SCC_E_UNKNOWNPROJECT);
    heardByFailed.clear();
    get();
    EXPECT_THAT(heardBySecond, Contains(retrieving));

    second.reset();
    heardBySecond.clear();
    get();
    EXPECT_THAT(output, Contains(retrieving));
    EXPECT_THAT(heardBySecond + heardByFailed, IsEmpty());

    ASSERT_EQ(host->CloseProject(), SCC_OK);
    output.clear();
    ExpectMessage("Disconnected from server");
    ExpectMessage(kReconnect, QMessageBox::No);
    EXPECT_EQ(host->Get(Paths({"a"})), SCC_E_ACCESSFAILURE);
    EXPECT_THAT(output + heardBySecond + heardByFailed, IsEmpty());
}

// Opening a project on a context that has one open takes its place, callback and all.
TEST_F(SccHosts, AContextOpenedAgainHearsOnlyThroughItsLatestCallbackAndOnlyWhileOpen) {
    static QStringList heardByFirst;
    static QStringList heardBySecond;
    const SccTextOutProc first = [](const char* text, int32_t) -> int32_t {
        heardByFirst << text;
        return 0;
    };
    const SccTextOutProc second = [](const char* text, int32_t) -> int32_t {
        heardBySecond << text;
        return 0;
    };
    server.AddFile("$/Lib/b", "b");
    OpenWith({"a"});

    for (const bool uninitialise : {false, true}) {
        SCOPED_TRACE(uninitialise ? "uninitialised" : "closed");
        auto twice = std::make_optional<SccHost>(Library().toStdString());
        twice->auxPath.Set(AuxPath().toStdString());
        twice->project.Set("$/App");
        twice->folder.Set(Path());
        ASSERT_EQ(twice->OpenProject(first), SCC_OK);
        twice->project.Set("$/Lib");
        twice->folder.Set(HomePath("work/Lib").toStdString());
        ASSERT_EQ(twice->OpenProject(second), SCC_OK);
        heardByFirst.clear();
        ASSERT_EQ(twice->Get({HomePath("work/Lib/b").toStdString()}), SCC_OK);
        EXPECT_EQ(Contents(HomePath("work/Lib/b")), "b");
        EXPECT_THAT(heardBySecond, Contains("Retrieving File: $/Lib/b"));
        EXPECT_THAT(heardByFirst, IsEmpty());

        if (uninitialise) {
            twice.reset();
        } else {
            ASSERT_EQ(twice->CloseProject(), SCC_OK);
        }
        heardBySecond.clear();
        output.clear();
        ASSERT_EQ(host->Get(Paths({"a"})), SCC_OK);
        EXPECT_THAT(output, Contains("Retrieving File: $/App/a"));
        EXPECT_THAT(heardByFirst + heardBySecond, IsEmpty());
    }
}

TEST_F(SccHosts, ACallFromInsideACallSendsNothing) {
    server.AddFile("$/App/sub/b", "b");
    OpenWith({"a"});
    onOutput = [&] {
        EXPECT_EQ(Status("a"), kClean);
        EXPECT_EQ(Status("sub/b"), SCC_STATUS_NOTCONTROLLED);
        EXPECT_EQ(host->Remove(Paths({"a"})), kFailed);
        EXPECT_EQ(SCC_EXPORT(*host, SccUninitialize)(host->Context()), kFailed);
    };
    EXPECT_EQ(host->Get({Path()}, SCC_GET_ALL), SCC_OK);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(111));
}

TEST_F(SccHosts, TimersFollowTheOptionsAndKeepOutOfCalls) {
    Set("Send KeepAlive", "on");
    OpenWith({"a"});
    EXPECT_FALSE(FindTimer("ryxRefreshTimer"));
    ExpectDialog("optionsDlg", [&](QDialog& dialog) {
        Tick("ryxKeepAliveTimer");
        Child<QTabWidget>(dialog, "pages").setCurrentIndex(1);
        Click(dialog, "updateFileList");
        Type(dialog, "updateMinutes", "7");
        Accept(dialog);
    });
    ASSERT_EQ(host->ShowOptions(SCC_COMMAND_OPTIONS), SCC_OK);
    EXPECT_EQ(Settings().Read("Update Minutes"), "7");
    ASSERT_TRUE(FindTimer("ryxRefreshTimer"));
    EXPECT_EQ(FindTimer("ryxRefreshTimer")->intervalAsDuration(), 7min);

    server.CheckOut("$/App/a", "bob");
    Tick("ryxKeepAliveTimer");
    Tick("ryxRefreshTimer");
    EXPECT_EQ(Status("a"), kClean | SCC_STATUS_OUTOTHER);

    server.DropAtNext(123);
    for (const char* timer : {"ryxKeepAliveTimer", "ryxKeepAliveTimer", "ryxRefreshTimer"}) Tick(timer);
    EXPECT_THAT(server.RequestCodes(), ElementsAre(123, 102, 123));

    host.reset();
    EXPECT_FALSE(FindTimer("ryxKeepAliveTimer"));
    EXPECT_EQ(Settings().Read("Update Minutes"), "7");
    EXPECT_FALSE(Settings().Read("Make files read-only") || Settings().Read("Prompt for Modified Local Files"));
}

TEST_F(SccHosts, PopUpsTakeThePlaceOfStatusLines) {
    Set("Output Status Messages", "Using popup dialogs");
    OpenWith({"a"});
    ExpectDialog("Unable to open file:" + Local("missing"), [](QDialog& box) {
        ASSERT_TRUE(FindWindow("progressDlg"));
        EXPECT_EQ(Child<QLabel>(*FindWindow("progressDlg"), "progressText").text(),
                  "Telvaro\n\nAdding files to project...");
        box.close();
    });
    EXPECT_EQ(host->Add(Paths({"missing"})), kFailed);
    EXPECT_FALSE(FindWindow("progressDlg"));
    EXPECT_THAT(output, IsEmpty());
}

TEST_F(SccHosts, TheClientAndTheProviderSeeWhatTheOtherSaved) {
    server.SetOptions({.aliases = {"Shown Name"}});
    server.AddFile("$/App/theirs", "theirs");
    OpenWith({"ours"});

    Client running(server);
    ryx::Session& client = running.session;
    ASSERT_EQ(client.Tree().GetProjectWorkingFolder("$/App"), Local());
    EXPECT_EQ(client.Tree().FindFile("$/App", "ours")->localVersion, 1);

    client.Send(ryx::requests::CheckOutFile("$/App", "theirs"));
    // The client holds the cache now, and a status query must not wait for it.
    EXPECT_EQ(Status("ours"), kClean);
    running.Settle();
    server.ClearRequests();
    EXPECT_EQ(host->Diff(Path("ours"), SCC_DIFF_QD_TIME), SCC_OK);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(Status("theirs"), kMine);

    ASSERT_EQ(host->Checkin(Paths({"theirs"})), SCC_OK);
    const ryx::BusyShare busy = client.BeginBusy();
    EXPECT_EQ(client.Tree().FindFile("$/App", "theirs")->localVersion, 2);
}

TEST_F(SccHosts, TheRealClientWorksInTheFolderThatTheIdeBound) {
    Set("Use Checksums", "on");
    server.AddFile("$/found", "same");
    const std::string found = WriteFile(Local("found"), "same").toStdString();
    Load();
    host->project.Set("$/");
    ASSERT_EQ(host->OpenProject(TextOut), SCC_OK);
    ASSERT_THAT(host->QueryInfo({found}), ElementsAre(kClean | SCC_STATUS_OUTOFDATE));

    // Only the client tells a file's version by its checksum.
    QProcess client;
    client.start(platform::JoinPath(platform::ProgramFolder(), "ryx"), {});
    EXPECT_TRUE(WaitUntil([&] { return host->QueryInfo({found}) == std::vector{kClean}; }));
    EXPECT_EQ(server.Requests(101).size(), 1);
    client.kill();
    client.waitForFinished(-1);
}

}  // namespace
}  // namespace test
