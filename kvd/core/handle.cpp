#include "kvd/core/handle.h"

#include "kvd/core/kvdcore.h"
#include "kvd/core/runtime.h"

namespace {

constexpr const char* kSource = "libkvdcore";

}  // namespace

svn_error_t* kvd::MakeError(const Failure& failure, const char* source) {
    StartApr();
    svn_error_t* cause =
        failure.cause.empty() ? nullptr : svn_error_create(failure.status, nullptr, failure.cause.c_str());
    svn_error_t* error = svn_error_create(failure.status, cause, failure.message.c_str());
    error->file = failure.source ? failure.source : source;
    error->line = failure.location.line();
    return error;
}

svn_error_t* kvdcore_initialize() {
    return kvd::Call(kSource, kvd::InitializeRuntime);
}

svn_error_t* kvdcore_terminate() {
    return kvd::Call(kSource, kvd::TerminateRuntime);
}

svn_error_t* kvdcore_set_encodings(const char* list) {
    return kvd::Call(kSource, [&] { kvd::SetTrialEncodings(kvd::OrEmpty(list)); });
}
