#include "client/core/protocol/message.h"

#include <algorithm>
#include <ranges>

#include "client/core/model/database_path.h"

namespace ryx {
namespace {

auto FindHeader(auto& headers, QAnyStringView name) {
    return std::ranges::find_if(headers, [name](const CMessageHeader& entry) {
        return entry.name.size() == name.size() && QAnyStringView(entry.name) == name;
    });
}

}  // namespace

void CProtocolMessage::RemoveHeader(QAnyStringView name) {
    if (const auto found = FindHeader(headers, name); found != headers.end()) headers.erase(found);
}

const QString* CProtocolMessage::GetHeader(QAnyStringView name) const {
    const auto found = FindHeader(headers, name);
    return found == headers.end() ? nullptr : &found->value;
}

QString CProtocolMessage::Value(QAnyStringView name) const {
    const QString* value = GetHeader(name);
    return value ? *value : QString();
}

QString CProtocolMessage::Project() const {
    const auto lastFirst = headers | std::views::reverse;
    const auto found = FindHeader(lastFirst, header::kProject);
    return NormalizeDatabasePath(found == lastFirst.end() ? QString() : found->value);
}

QString CProtocolMessage::Path() const {
    return JoinDatabasePath(Project(), File());
}

}  // namespace ryx
