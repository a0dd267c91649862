#pragma once

#include "client/core/protocol/message.h"
#include "scc/ryx_scc.h"

namespace scc {

// How a request or a step of a command ended, from best to worst.
enum class Outcome {
    Done,
    Skipped,
    Failed,  // The user has been told whatever there is to tell.
    Cancelled,
    Lost,  // The connection is down.
};

inline SCCRTN ResultOf(Outcome outcome) {
    constexpr SCCRTN kResults[] = {SCC_OK, SCC_OK, SCC_E_NONSPECIFICERROR, SCC_I_OPERATIONCANCELED,
                                   SCC_E_ACCESSFAILURE};
    return kResults[static_cast<int>(outcome)];
}

struct Answer {
    Outcome outcome;
    ryx::CProtocolMessage reply;  // The request's last; of no code when there was none.

    bool Succeeded() const { return outcome == Outcome::Done; }
    bool FoundNothing() const { return reply.code == ryx::Code::NoSuchItem; }
};

}  // namespace scc
