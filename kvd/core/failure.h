#pragma once

#include <source_location>
#include <string>

#include "kvd/core/change_codes.h"

namespace kvd {

// What the engine throws within itself. The call interface turns it into an error object.
struct Failure {
    int status = kGeneralError;
    std::string message;
    const char* source = nullptr;  // Left null, the part of the interface that was called.
    std::source_location location = std::source_location::current();
    std::string cause;  // Why, where the message cannot say it: the error object's child, when there is one.
};

inline void Require(bool condition, const char* source = nullptr,
                    std::source_location location = std::source_location::current()) {
    if (!condition) throw Failure{kGeneralError, "Invalid argument", source, location};
}

}  // namespace kvd
