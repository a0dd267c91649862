#pragma once

#include <QProcess>

namespace test {

// A real proxy on loopback that tunnels to one port only.
class Proxy {
public:
    explicit Proxy(int allowedPort);
    ~Proxy();

    quint16 Port() const { return port_; }

private:
    QProcess process_;
    quint16 port_;
};

}  // namespace test
