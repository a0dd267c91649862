#pragma once

#include <cerrno>

#include <QString>

namespace platform {

// The outcome of an operation on the system: true when it succeeded, and otherwise the reason why not.
class [[nodiscard]] Status {
public:
    Status() = default;
    static Status FromErrno(int error = errno) { return Status(error); }

    explicit operator bool() const { return error_ == 0; }
    int Errno() const { return error_; }
    QString Reason() const { return qt_error_string(error_); }

private:
    explicit Status(int error) : error_(error) {}

    int error_ = 0;
};

}  // namespace platform
