#include <gmock/gmock.h>

#include <QRegularExpression>

#include "client/core/settings/app.h"
#include "client/core/settings/passwords.h"
#include "platform/folders.h"
#include "platform/keyring.h"
#include "tests/support/keyring_daemon.h"
#include "tests/support/sandbox.h"

namespace ryx {
namespace {

using testing::ElementsAre;

platform::SettingsFile File() {
    return {"Telvaro", "Telvaro"};
}

void Store(std::initializer_list<std::pair<const char*, QString>> values) {
    platform::SettingsFile file = File();
    for (const auto& [name, value] : values) file.Write(name, value);
}

CRyxApp Load(Program program = Program::Client) {
    CRyxApp app(program);
    app.LoadSettings();
    return app;
}

void RememberAnn(const QString& password) {
    CRyxApp app = Load();
    app.settings.Set(kRememberPassword, true);
    app.servers.Remember({"srv", "3389", "ann", "Main", password});
    app.SaveSettings();
}

TEST(Settings, EachProgramReadsItsOwnWay) {
    Store({{"Use Compression", "OFF"},
           {"Use Checksums", "ON"},
           {"Auto Connect", "ON"},
           {"Keep Checked Out", "YES"},
           {"Update Minutes", "soon"},
           {"Show Share Icon", "?"},
           {"Diff Program", ""}});
    const Settings client = Load().settings;
    const Settings provider = Load(Program::Provider).settings;
    EXPECT_FALSE(client.Get(kUseCompression));
    EXPECT_TRUE(client.Get(kUseChecksums));
    EXPECT_FALSE(client.Get(kAutoConnect));
    EXPECT_TRUE(client.Get(kKeepCheckedOut));
    EXPECT_FALSE(provider.Get(kKeepCheckedOut));
    EXPECT_EQ(client.Get(kUpdateMinutes), 5);
    EXPECT_TRUE(client.Get(kShowShareIcon));
    EXPECT_EQ(client.Get(kDiffProgram), platform::ProgramFolder() + "/kvdm");
    EXPECT_EQ(provider.Get(kDiffProgram), "WinDiff");
    EXPECT_EQ(provider.Get(kProxyPort), 8080);
}

TEST(Settings, NeitherProgramUndoesTheOthersWork) {
    CRyxApp client = Load();
    CRyxApp provider = Load(Program::Provider);
    provider.settings.Set(kUpdateMinutes, 9);
    provider.servers.Remember({"one", "1", "ann", "Main"});
    provider.SaveSettings();
    EXPECT_THAT(File().Names(), ElementsAre("Connection0", "Update Minutes"));

    client.servers.Remember({"two", "2", "ann", "Main"});
    client.SaveSettings();
    provider.SaveSettings();
    const CRyxApp later = Load(Program::Provider);
    EXPECT_EQ(later.settings.Get(kUpdateMinutes), 9);
    EXPECT_TRUE(later.settings.Get(kPromptForModified));
    EXPECT_EQ(later.servers.Profiles().size(), 2U);
}

TEST(ServerList, ClosesGapsAndKeepsOnlyWhatALoadCanUse) {
    const test::KeyringDaemon daemon;
    ASSERT_TRUE(platform::keyring::Store("far", "pw"));
    Store({{"Remember Password", "on"},
           {"Connection3", "srv;1;ann;Main|"},
           {"Connection5", "half|1"},
           {"Connection20", "far|1|ann|Main"},
           {"Password20", "keyring:far"}});
    CRyxApp app = Load();
    EXPECT_EQ(app.servers.Profiles().size(), 2U);
    app.servers.RememberPort("srv", 2);
    app.servers.RememberPort("never logged in", 2);
    app.settings.Set(kLastServer, "srv");
    app.SaveSettings();
    EXPECT_EQ(File().Read("Connection0"), "srv|2|ann|Main");
    EXPECT_THAT(File().Names().filter(QRegularExpression("^(Connection|Password)\\d")),
                ElementsAre("Connection0", "Password0"));
    EXPECT_EQ(platform::keyring::Load("far"), std::nullopt);
    EXPECT_EQ(Load().servers.Find("srv")->port, "2");
}

TEST(ServerList, FallsBackOnTheSingleServerOfEarlierVersions) {
    Store({{"Server", "old"}, {"Last Port", "88x"}, {"Database", "Main"}, {"Username", "ann"}});
    EXPECT_EQ(Load().servers.Profiles(), (ServerProfiles{{"old", {"old", "88", "ann", "Main"}}}));
}

TEST(Passwords, WithoutAKeyringTheyAreScrambledWhole) {
    const QByteArray key = ScramblePassword(QByteArray(4, '\0'), kPasswordSeed.fallback);
    EXPECT_EQ(key.toHex(), "dd47bbfc");

    // Its second byte scrambles to zero.
    const QString password = QString("a") + QString::fromLatin1(key.mid(1, 1)) + "z\u20ac";
    RememberAnn(password);
    EXPECT_EQ(File().Read("Password0")->size(), 4);
    EXPECT_EQ(Load().servers.Find("srv")->password, password);
}

TEST(Passwords, LiveInTheKeyringUntilTheyAreNoLongerWanted) {
    const test::KeyringDaemon daemon;
    RememberAnn("sesame");
    EXPECT_EQ(platform::keyring::Load("srv"), "sesame");
    CRyxApp app = Load();
    EXPECT_EQ(app.servers.Find("srv")->password, "sesame");

    Store({{"Password17", "left over"}});
    app.settings.Set(kRememberPassword, false);
    app.SaveSettings();
    EXPECT_TRUE(File().Names().filter(QRegularExpression("^Password\\d")).isEmpty());
    EXPECT_EQ(platform::keyring::Load("srv"), std::nullopt);
}

}  // namespace
}  // namespace ryx
