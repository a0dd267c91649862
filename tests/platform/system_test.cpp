#include <gmock/gmock.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>

#include "platform/cache_lock.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/keyring.h"
#include "platform/programs.h"
#include "tests/support/keyring_daemon.h"
#include "tests/support/sandbox.h"
#include "tests/support/wait.h"

namespace platform {
namespace {

using namespace test;
using testing::ElementsAre;
using enum CacheLock::Result;

TEST(CacheLock, KeepsASecondProcessOutUntilItsHolderIsKilled) {
    CacheLock lock(HomePath("lock"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        if (lock.Lock() == Locked && ::write(ready[1], "!", 1) == 1) ::pause();
        ::_exit(1);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);

    EXPECT_EQ(lock.TryLock(), Busy);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(lock.TryLock(), Locked);
}

TEST(CacheLock, IsFreeAfterTheOutermostUnlock) {
    CacheLock lock(HomePath("lock"));
    CacheLock other(HomePath("lock"));
    ASSERT_EQ(lock.Lock(), Locked);
    ASSERT_EQ(lock.Lock(), Locked);
    lock.Unlock();
    EXPECT_EQ(other.TryLock(), Busy);
    lock.Unlock();
    EXPECT_EQ(other.TryLock(), Locked);
}

TEST(Programs, SplitCommandLine) {
    const std::pair<QString, QStringList> cases[] = {
        {" \t", {}},
        {" a  b\r\nc ", {"a", "b", "c"}},
        {R"(a"b c"d 'e"f' "")", {"ab cd", "e\"f", ""}},
        {R"(a\ b c\d "e\ f" g\)", {"a b", "c\\d", "e\\ f", "g\\"}},
        {"\"open end", {"open end"}},
        {QString("w ").repeated(101), QStringList(100, "w")},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(SplitCommandLine(line), words) << line;
}

TEST(Programs, AHostileNameReachesTheChildAsOneArgument) {
    const FakeProgram program("my tool", "exit 7");
    const QString name = "a \"b\" 'c'; touch $HOME/x";
    auto code = std::make_shared<std::atomic<int>>(0);
    ASSERT_TRUE(StartProgram(ProgramWords(program.Path()) << name, [code](int result) { *code = result; }));
    EXPECT_THAT(program.Arguments(), ElementsAre(name));
    EXPECT_TRUE(WaitUntil([&] { return *code == 7; }));

    EXPECT_EQ(StartProgram({"no-such-program"}).Errno(), ENOENT);
}

TEST(Programs, FindsTheDesktopsTextEditor) {
    const FakeProgram query("xdg-mime", "echo pad.desktop");
    WriteFile(DataFolder() + "/applications/pad.desktop", "[Desktop Entry]\nTryExec=x\nExec=pad --new=1 %U\n");
    EXPECT_THAT(PlainTextEditor(), ElementsAre("pad", "--new=1"));
}

TEST(Programs, TheProgramFolderHoldsThisProgram) {
    EXPECT_TRUE(StatFile(ProgramFolder() + "/platform_tests"));
}

TEST(Keyring, StoresLoadsAndRemovesASecret) {
    const KeyringDaemon daemon;
    ASSERT_TRUE(keyring::Store("ann", "sésame"));
    EXPECT_EQ(keyring::Load("ann"), "sésame");
    keyring::Remove("ann");
    EXPECT_EQ(keyring::Load("ann"), std::nullopt);
}

TEST(Keyring, ReportsItsAbsence) {
    EXPECT_FALSE(keyring::Store("ann", "secret"));
    EXPECT_EQ(keyring::Load("ann"), std::nullopt);
}

}  // namespace
}  // namespace platform
