#pragma once

#include <functional>

#include <QObject>

#include "platform/status.h"

namespace ryx {

// Hands a file, folder or address to the desktop without waiting. `onFailure` comes later from the event loop, unless
// `context` has gone. It gets ENOTSUP when the desktop has no program for the target.
void OpenOnDesktop(const QString& target, QObject* context, const std::function<void(platform::Status)>& onFailure);

}  // namespace ryx
