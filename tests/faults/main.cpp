// fault_victim OPERATION PORT [LARGEST_FILE fail|die]
// Does one operation on the root project in a process that a test may starve or kill.

#include <sys/resource.h>

#include <csignal>

#include <QCoreApplication>

#include "client/core/session/session.h"
#include "kvd/core/kvdcore.h"
#include "tests/client/core/scripted_user.h"
#include "tests/support/sandbox.h"
#include "tests/support/wait.h"

namespace {

using namespace ryx;

void LimitFiles(rlim_t bytes, bool die) {
    std::signal(SIGXFSZ, die ? SIG_DFL : SIG_IGN);
    const rlimit none{0, 0};
    const rlimit size{bytes, bytes};
    ::setrlimit(RLIMIT_CORE, &none);
    ::setrlimit(RLIMIT_FSIZE, &size);
}

void Operate(Session& session, const QString& operation) {
    const BusyShare busy = session.BeginBusy();
    session.Tree().SetWorkingFolder("$/", test::HomePath("work"));
    if (operation == "get") session.Send(requests::GetProject("$/", {}));
    if (operation == "checkout") session.Send(requests::CheckOutProject("$/", cookie::kCheckoutFiles));
    if (operation != "checkin") return;
    for (const QString& name : session.Tree().Root()->FileNames()) {
        const auto upload = ReadUpload(session.App(), session.Locate("$/", name).LocalPath()).value();
        session.Send(requests::CheckIn("$/", name, upload, {}), {.sent = Fingerprint::Of(upload.contents)});
    }
}

bool RunSession(const QString& operation, int port) {
    CRyxApp app;
    app.settings.Set(kUseCompression, false);
    app.settings.Set(kPromptForModified, false);
    test::ScriptedUser user;
    Session session(app, user);
    const auto settle = [&] { return test::WaitUntil([&] { return session.IsSettled(); }); };

    session.ConnectToServer({"127.0.0.1", port});
    if (!settle() || !session.IsConnected()) return false;
    Operate(session, operation);
    return settle() && user.messages.isEmpty() && user.failures.isEmpty();
}

// Merges as the diff tool does, and saves over the user's file.
bool Save() {
    const QByteArray base = test::HomePath("base").toUtf8();
    const QByteArray mine = test::HomePath("work/a").toUtf8();
    const QByteArray theirs = test::HomePath("theirs").toUtf8();
    KVD_KVD* diff = nullptr;
    const bool saved = !kvd::Error(kvdcore_initialize()) &&
                       !kvd::Error(kvd_kvd_create3(&diff, base, mine, theirs, kvd::kAnyLineEnd, 0)) &&
                       !kvd::Error(kvd_kvd_auto_merge(diff, nullptr)) && !kvd::Error(kvd_kvd_save(diff, 0, mine));
    return !kvd::Error(kvd_kvd_destroy(diff)) && saved;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 4) LimitFiles(arguments[3].toUInt(), arguments[4] == "die");
    const bool succeeded =
        arguments.value(1) == "save" ? Save() : RunSession(arguments.value(1), arguments.value(2).toInt());
    return succeeded ? 0 : 1;
}
