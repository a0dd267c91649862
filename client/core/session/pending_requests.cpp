#include "client/core/session/pending_requests.h"

namespace ryx {

int CPendingRequestList::AddPendingRequest(PendingRequest pending) {
    requests_[counter_] = std::make_shared<PendingRequest>(std::move(pending));
    return counter_++;
}

CPendingRequestList::Match CPendingRequestList::MatchReply(const CProtocolMessage& reply) {
    bool isNumber = false;
    const auto found = requests_.find(reply.Value("Response-To").toInt(&isNumber));
    if (!isNumber || found == requests_.end()) return {};

    Match match{found->second, !StaysPending(found->second->request.code, reply.code)};
    if (match.done) requests_.erase(found);
    return match;
}

void CPendingRequestList::RemoveAll() {
    // The last one to go ends the busy bracket, whose listeners must find the list in order.
    std::exchange(requests_, {});
}

}  // namespace ryx
