#pragma once

#include <optional>

#include <QString>

// The desktop's keyring. Each call blocks its thread without running an event loop, and fails at once where there is
// no keyring. A QCoreApplication must exist.
namespace platform::keyring {

[[nodiscard]] bool Store(const QString& key, const QString& secret);
std::optional<QString> Load(const QString& key);
void Remove(const QString& key);

}  // namespace platform::keyring
