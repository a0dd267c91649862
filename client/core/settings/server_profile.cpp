#include "client/core/settings/server_profile.h"

#include <QStringList>

#include "client/core/text.h"

namespace ryx {

bool ServerProfile::IsComplete() const {
    return !server.isEmpty() && !port.isEmpty() && !userName.isEmpty() && !database.isEmpty();
}

int ServerProfile::GetPortNumber() const {
    return LeadingInt(port);
}

ServerProfile ParseProfile(const QString& text) {
    const QStringList fields = QString(text).replace(';', '|').split('|', Qt::SkipEmptyParts);
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)};
}

QString FormatProfile(const ServerProfile& profile) {
    return QStringList{profile.server, profile.port, profile.userName, profile.database}.join('|');
}

}  // namespace ryx
