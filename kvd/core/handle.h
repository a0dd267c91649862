#pragma once

#include <svn_error.h>

#include <cstdint>
#include <exception>
#include <string_view>

#include "kvd/core/failure.h"

// What the two halves of the call interface have in common.
namespace kvd {

// Both kinds of handle begin with it, so the magic can be read before the kind is known.
struct KVD_BASE {
    std::uint32_t magic;
    std::uint32_t flags;
};

svn_error_t* MakeError(const Failure& failure, const char* source);

// Runs an operation, and turns whatever it throws into an error object.
template <typename Operation>
svn_error_t* Call(const char* source, Operation operation, const char* outOfMemory = "Out of memory") {
    try {
        operation();
        return SVN_NO_ERROR;
    } catch (const Failure& failure) {
        return MakeError(failure, source);
    } catch (const std::exception&) {
        return MakeError({.message = outOfMemory}, source);
    }
}

template <typename Object>
Object& Checked(Object* handle) {
    Require(handle && static_cast<const KVD_BASE*>(handle)->magic == Object::kMagic);
    return *handle;
}

inline std::string_view OrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace kvd
