#pragma once

#include <optional>

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace test {

struct ServerOptions {
    struct Login {
        QString user;
        QString password;
    };

    // Left empty, the greeting names none.
    QString protocolVersion = "2.0";
    // Every name leads to the same contents.
    QStringList databases = {"Main"};
    QStringList aliases;
    // Lower-case user names and their passwords.
    QMap<QString, QString> users = {{"ann", "secret"}, {"bob", "secret"}};

    bool vss6Build = true;
    bool pinStatus = true;
    bool bugTracking = true;
    // Requests about bugs are answered with 423 until a connection has given this login.
    std::optional<Login> bugLogin;
    // Whether a client may check out a file that another user holds.
    bool multipleCheckouts = false;

    // Bytes to send in place of the greeting. With empty ones the server never greets.
    std::optional<QByteArray> greeting;
    bool logRequests = true;
};

}  // namespace test
