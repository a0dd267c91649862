#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "client/core/settings/modified_file_choice.h"

namespace ryx {

enum class Severity { Plain, Information, Warning, Error };

// How the core reaches the user. The client and the provider each implement it. A message or a question may run an
// event loop, so no record may be held across one.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual void AddStatusLine(const QString& text) = 0;
    // One file of an operation could not be handled; the operation goes on. Must not run an event loop in the client.
    virtual void ReportFailure(const QString& text) = 0;
    virtual void ShowMessage(const QString& text, Severity severity) = 0;
    // True for Yes.
    virtual bool Ask(const QString& question) = 0;
    // Nothing for Cancel.
    virtual std::optional<ModifiedFileAnswer> AskModifiedFile(const QString& message, ModifiedFileChoice preset) = 0;

    // Another program holds the cache. Calls `tryLock` until it returns true; false when the user gives up waiting.
    virtual bool WaitForCache(const std::function<bool()>& tryLock) = 0;
};

}  // namespace ryx
