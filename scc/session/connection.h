#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "client/core/protocol/message.h"
#include "client/core/protocol/proxy_tunnel.h"
#include "client/core/settings/app.h"
#include "client/core/settings/login.h"
#include "scc/host/ide_user.h"
#include "scc/session/blocking_socket.h"
#include "scc/session/outcome.h"

namespace scc {

// Where the IDE's project says that it belongs, and who the IDE says that its user is.
struct Binding {
    static Binding Parse(const QString& auxPath, const QString& user);
    bool NamesDatabase() const { return !server.host.isEmpty() && !database.isEmpty(); }

    ryx::Endpoint server;
    QString database;
    QString user;
};

// The provider's one connection and its login. It carries one request at a time: replies name no request here.
class Connection {
public:
    using OnReply = std::function<void(const ryx::CProtocolMessage&)>;

    Connection(ryx::CRyxApp& app, IdeUser& user) : app_(app), user_(user) {}

    void Bind(const Binding& binding) { binding_ = binding; }

    // Asks for whatever the binding and the settings leave open, and again after an unreachable server or a wrong
    // password.
    SCCRTN Connect();
    // Forgets the server and the login too, unless the settings say to connect without asking.
    void Disconnect();
    bool IsConnected() const { return connected_; }

    const ryx::Endpoint& Server() const { return server_; }
    const ryx::Credentials& Credentials() const { return login_; }
    QString AuxPath() const { return server_.Text() + ':' + login_.database.name; }

    // Sends the request and waits for its last reply. Those before it go to `onStreamed`, which must send nothing.
    // A refusal is shown and counts as failure.
    Answer Exchange(const ryx::CProtocolMessage& request, const OnReply& onStreamed = {});
    // The same, but any reply counts as done and none is shown.
    Answer ExchangeQuietly(ryx::CProtocolMessage request, const OnReply& onStreamed = {});

private:
    enum class Attempt { Connected, Unreachable, WrongPassword, Broken, Refused };

    Attempt ConnectOnce(bool askLogin);
    bool OpenSocket();
    Attempt Login(const ryx::CProtocolMessage& greeting, bool askLogin);
    bool ChooseCredentials(const ryx::CProtocolMessage& greeting, bool askLogin);
    Attempt GiveUp(const QString& message, Attempt attempt = Attempt::Broken);

    bool Send(const ryx::CProtocolMessage& request);
    std::optional<ryx::CProtocolMessage> Receive();
    void ShowRefusal(const ryx::CProtocolMessage& reply, const ryx::CProtocolMessage& request);
    void Close();
    void ForgetLogin();

    ryx::CRyxApp& app_;
    IdeUser& user_;
    Binding binding_;
    ryx::Endpoint server_;
    ryx::Credentials login_;
    bool loginIsProven_ = false;
    std::unique_ptr<BlockingSocket> socket_;
    bool connected_ = false;
};

}  // namespace scc
