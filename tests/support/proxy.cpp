#include "tests/support/proxy.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "tests/support/sandbox.h"
#include "tests/support/wait.h"

namespace test {

Proxy::Proxy(int allowedPort) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    port_ = probe.serverPort();
    probe.close();
    const QString configuration = QString("Listen 127.0.0.1\nPort %1\nConnectPort %2\n").arg(port_).arg(allowedPort);
    process_.start("tinyproxy", {"-d", "-c", WriteFile(HomePath("proxy.conf"), configuration.toUtf8())});
    EXPECT_TRUE(WaitUntil([this] {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        return socket.waitForConnected();
    }));
}

Proxy::~Proxy() {
    process_.kill();
    process_.waitForFinished();
}

}  // namespace test
