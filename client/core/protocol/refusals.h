#pragma once

#include <optional>

#include "client/core/protocol/message.h"
#include "client/core/settings/setting.h"

namespace ryx {

struct Refusal {
    enum class Kind {
        Item,    // Concerns one file or project.
        Notice,  // Deserves a message box.
        EndsSession,
    };

    Kind kind;
    QString text;  // Empty when the program says nothing.
};

// What a program tells its user of an error reply. Nothing for any other code, and for the two that the caller
// answers itself: CannotMerge and BugLoginNeeded.
std::optional<Refusal> DescribeRefusal(const CProtocolMessage& reply, const CProtocolMessage& request, Program program);

// For a check-in that the server could not merge.
QString DescribeCheckInConflict(const QString& path, Program program);

}  // namespace ryx
