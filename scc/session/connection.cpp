#include "scc/session/connection.h"

#include <algorithm>
#include <chrono>

#include "client/core/protocol/refusals.h"
#include "client/core/protocol/replies.h"
#include "client/core/protocol/request_writer.h"
#include "client/core/protocol/requests.h"
#include "client/core/settings/setting_table.h"
#include "client/core/text.h"

namespace scc {
namespace {

using namespace std::chrono_literals;
using ryx::Code;
using ryx::CProtocolMessage;

constexpr auto kLoginPatience = 30s;
// A server may work for minutes on the tree of a large database before it sends the first byte.
constexpr auto kReplyPatience = 10min;

constexpr char kStrayReply[] = "Response for no message sent!";

}  // namespace

Binding Binding::Parse(const QString& auxPath, const QString& user) {
    // The database is often a path with a colon of its own.
    return {{auxPath.section(':', 0, 0), ryx::LeadingInt(auxPath.section(':', 1, 1))}, auxPath.section(':', 2), user};
}

SCCRTN Connection::Connect() {
    Close();
    if (!app_.settings.Get(ryx::kAutoConnect) || binding_.NamesDatabase()) ForgetLogin();
    if (binding_.NamesDatabase()) {
        server_ = binding_.server;
        login_.database.name = binding_.database;
    }
    // The remembered password may be the wrong one, so after a refusal the user is asked whatever the settings say.
    for (bool askLogin = false;;) {
        if (server_.host.isEmpty()) server_ = user_.AskServer().value_or(ryx::Endpoint());
        if (server_.host.isEmpty()) return SCC_E_NONSPECIFICERROR;
        switch (ConnectOnce(askLogin)) {
            case Attempt::Connected: return SCC_OK;
            case Attempt::Broken: return SCC_E_ACCESSFAILURE;
            case Attempt::Refused: return SCC_E_NONSPECIFICERROR;
            case Attempt::WrongPassword: askLogin = true; break;
            case Attempt::Unreachable: break;
        }
    }
}

void Connection::Disconnect() {
    Close();
    if (!app_.settings.Get(ryx::kAutoConnect)) ForgetLogin();
}

Answer Connection::Exchange(const CProtocolMessage& request, const OnReply& onStreamed) {
    Answer answer = ExchangeQuietly(request, onStreamed);
    if (answer.Succeeded() && !ryx::CanAnswer(request.code, answer.reply.code)) {
        ShowRefusal(answer.reply, request);
        answer.outcome = Outcome::Failed;
    }
    return answer;
}

Answer Connection::ExchangeQuietly(CProtocolMessage request, const OnReply& onStreamed) {
    for (;;) {
        if (const QString reason = ryx::WhyUnsendable(request); !reason.isEmpty()) {
            user_.ReportFailure(reason);
            return {Outcome::Failed};
        }
        std::optional<CProtocolMessage> reply = Send(request) ? Receive() : std::nullopt;
        for (; reply && ryx::StaysPending(request.code, reply->code); reply = Receive()) onStreamed(*reply);
        if (!reply) return {Outcome::Lost};
        if (reply->code != Code::BugLoginNeeded || request.code == Code::Login)
            return {Outcome::Done, std::move(*reply)};

        const auto login = user_.AskBugTrackingLogin();
        if (!login) return {Outcome::Failed};
        request = ryx::requests::WithBugTrackingLogin(std::move(request), *login);
    }
}

Connection::Attempt Connection::ConnectOnce(bool askLogin) {
    if (!OpenSocket()) {
        const QString complaint = socket_->Complaint();
        if (socket_->SetUpFailed()) {
            Close();
            user_.ShowMessage(complaint, ryx::Severity::Error);
            return Attempt::Broken;
        }
        return GiveUp("Unable to connect to " + server_.Text() + (complaint.isEmpty() ? "" : "\n\n" + complaint),
                      Attempt::Unreachable);
    }
    app_.servers.RememberPort(server_.host, server_.port);

    const std::optional<CProtocolMessage> greeting = socket_->Receive();
    if (!greeting) return GiveUp("Unable to connect to server");
    if (greeting->code == Code::SecurePort)
        return GiveUp("The Standard Edition client cannot connect to a secure port");
    if (greeting->code == Code::Greeting) return Login(*greeting, askLogin);
    const auto refusal = ryx::DescribeRefusal(*greeting, {}, ryx::Program::Provider);
    return GiveUp(refusal ? refusal->text : kStrayReply);
}

bool Connection::OpenSocket() {
    const std::optional<ryx::Endpoint> proxy = ryx::ConfiguredProxy(app_.settings);
    const IdeUser::Popup popup = user_.ShowProgress("Connecting to " + server_.Text() + "..." +
                                                    (proxy ? " via HTTP Proxy " + proxy->Text() : ""));
    user_.AddStatusLine("Connecting to: " + server_.Text());
    socket_ = std::make_unique<BlockingSocket>(kLoginPatience);
    return socket_->Connect(server_, proxy);
}

Connection::Attempt Connection::Login(const CProtocolMessage& greeting, bool askLogin) {
    if (!ryx::ApplyGreeting(greeting, app_.capabilities)) return GiveUp(ryx::kInvalidServerProtocol);
    if (!loginIsProven_ && !ChooseCredentials(greeting, askLogin)) return GiveUp({}, Attempt::Refused);

    const Answer answer = Exchange(ryx::requests::Login(login_.database.name, login_.userName, login_.password));
    if (answer.outcome == Outcome::Lost) return GiveUp("Unable to connect to server");
    if (!answer.Succeeded()) {
        return GiveUp({}, answer.reply.code == Code::InvalidPassword ? Attempt::WrongPassword : Attempt::Refused);
    }
    ryx::ApplyLoginReply(answer.reply, app_.capabilities);
    app_.servers.Remember(
        {server_.host, QString::number(server_.port), login_.userName, login_.database.name, login_.password});
    socket_->SetPatience(kReplyPatience);
    connected_ = loginIsProven_ = true;
    return Attempt::Connected;
}

bool Connection::ChooseCredentials(const CProtocolMessage& greeting, bool askLogin) {
    ryx::Settings& settings = app_.settings;
    ryx::LoginQuestion question{server_.Text(), ryx::ParseDatabases(greeting), login_};
    ryx::Credentials& preset = question.preset;
    preset.rememberPassword = settings.Get(ryx::kRememberPassword);

    const ryx::ServerProfile* profile = app_.servers.Find(server_.host);
    QString database = preset.database.name;
    bool remembered = profile && !profile->userName.isEmpty() &&
                      (database.isEmpty() || ryx::EqualsIgnoringCase(database, profile->database));
    if (remembered) {
        preset.userName = profile->userName;
        preset.password = profile->password;
        if (database.isEmpty()) database = profile->database;
    }
    if (!binding_.user.isEmpty() && !ryx::EqualsIgnoringCase(binding_.user, preset.userName)) {
        preset.userName = binding_.user;
        preset.password.clear();
        remembered = false;
    }
    const auto listed = std::ranges::find_if(question.databases, [&](const ryx::DatabaseEntry& entry) {
        return ryx::EqualsIgnoringCase(entry.name, database);
    });
    preset.database = listed != question.databases.end() ? *listed : ryx::DatabaseEntry{database, database};

    const bool automatic = !askLogin && remembered && preset.rememberPassword &&
                           (settings.Get(ryx::kAutoConnect) || binding_.NamesDatabase());
    const std::optional<ryx::Credentials> chosen = automatic ? preset : user_.AskLogin(question);
    if (!chosen) return false;
    login_ = *chosen;
    settings.Set(ryx::kRememberPassword, login_.rememberPassword);
    return true;
}

Connection::Attempt Connection::GiveUp(const QString& message, Attempt attempt) {
    Close();
    ForgetLogin();
    if (!message.isEmpty()) user_.ShowMessage(message, ryx::Severity::Error);
    return attempt;
}

bool Connection::Send(const CProtocolMessage& request) {
    if (!socket_) return false;
    // Whatever has come unasked would pass for this request's reply. What comes may also be the server hanging up.
    if (socket_->HasInput()) {
        while (Receive() && socket_->HasInput()) {
        }
        if (socket_) user_.ShowMessage(kStrayReply, ryx::Severity::Error);
    }
    if (socket_ && socket_->Send(ryx::FormatRequestHead(request, app_, std::nullopt)) && socket_->Send(request.body)) {
        return true;
    }
    Close();
    user_.ShowMessage("The connection to the server is closed", ryx::Severity::Error);
    return false;
}

std::optional<CProtocolMessage> Connection::Receive() {
    std::optional<CProtocolMessage> reply = socket_->Receive();
    if (reply) return reply;
    const QString complaint = socket_->Complaint();
    Close();
    if (!complaint.isEmpty()) user_.ShowMessage(complaint, ryx::Severity::Error);
    return std::nullopt;
}

void Connection::ShowRefusal(const CProtocolMessage& reply, const CProtocolMessage& request) {
    const auto refusal = ryx::DescribeRefusal(reply, request, ryx::Program::Provider);
    if (!refusal) return;
    if (refusal->kind == ryx::Refusal::Kind::EndsSession) {
        Close();
        ForgetLogin();
    }
    if (!refusal->text.isEmpty()) user_.ShowMessage(refusal->text, ryx::Severity::Error);
}

void Connection::Close() {
    socket_.reset();
    connected_ = false;
}

void Connection::ForgetLogin() {
    server_ = {};
    login_ = {};
    loginIsProven_ = false;
}

}  // namespace scc
