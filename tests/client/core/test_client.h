#pragma once

#include "client/core/cache/cache_paths.h"
#include "client/core/session/session.h"
#include "tests/client/core/scripted_user.h"
#include "tests/support/sandbox.h"
#include "tests/support/server/stand_in_server.h"
#include "tests/support/wait.h"

namespace test {

// A session without windows, and a server of its own. The root's working folder is "work" in the sandbox's home.
struct TestClient {
    static QString Local(const QString& relative) { return HomePath("work/" + relative); }

    static bool CacheIsFree() {
        return platform::CacheLock(ryx::GetCacheLockPath()).TryLock() == platform::CacheLock::Result::Locked;
    }

    void Settle() {
        ASSERT_TRUE(WaitUntil([this] { return session.IsSettled(); }));
        EXPECT_TRUE(CacheIsFree());
    }

    void Connect(const ryx::ConnectOptions& options = {}) {
        session.ConnectToServer({StandInServer::Host(), server.Port()}, options);
        Settle();
    }

    void LogIn() {
        Connect();
        ASSERT_TRUE(session.IsConnected());
        const ryx::BusyShare busy = session.BeginBusy();
        session.Tree().SetWorkingFolder("$/", HomePath("work"));
    }

    void Send(const ryx::CProtocolMessage& request, const ryx::RequestContext& context = {}) {
        session.Send(request, context);
        Settle();
    }

    StandInServer server;
    ryx::CRyxApp app;
    ScriptedUser user;
    ryx::Session session{app, user};
};

}  // namespace test
