#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scc/ryx_scc.h"

// The provider's export of that name, as a host has found it.
#define SCC_EXPORT(host, name) reinterpret_cast<decltype(&(name))>((host).Find(#name))

namespace test {

// A text buffer as large as the interface demands, and no larger.
class SccBuffer {
public:
    explicit SccBuffer(std::size_t capacity) : bytes_(capacity + 1) {}

    // Throws when the text does not fit.
    void Set(const std::string& text);
    char* Data() { return bytes_.data(); }
    std::string Text() const { return bytes_.data(); }

private:
    std::vector<char> bytes_;
};

// What an IDE is to the provider: it loads the library and holds one context in it.
class SccHost {
public:
    using Paths = std::vector<std::string>;

    // Throws when the library cannot be loaded or initialised.
    explicit SccHost(const std::string& library);
    ~SccHost();
    SccHost(const SccHost&) = delete;
    SccHost& operator=(const SccHost&) = delete;

    // Throws when there is no such export.
    void* Find(const char* name) const;
    void* Context() const { return context_; }

    // These two work on the four buffers below.
    SCCRTN GetProjPath(bool allowChangePath, SCCBOOL& isNew);
    SCCRTN OpenProject(SccTextOutProc textOut, int32_t flags = 0);
    SCCRTN CloseProject();

    SCCRTN Get(const Paths& paths, int32_t flags = 0);
    SCCRTN Checkout(const Paths& paths);
    SCCRTN Uncheckout(const Paths& paths);
    SCCRTN Checkin(const Paths& paths, const std::string& comment = {}, int32_t flags = 0);
    SCCRTN Add(const Paths& paths, const std::string& comment = {}, int32_t flags = 0);
    SCCRTN Remove(const Paths& paths);
    SCCRTN Rename(const std::string& path, const std::string& newPath);
    SCCRTN Diff(const std::string& path, int32_t flags = 0);
    SCCRTN History(const std::string& path);
    SCCRTN Properties(const std::string& path);
    SCCRTN ShowOptions(int32_t command);
    // Empty when the call fails.
    std::vector<int32_t> QueryInfo(const Paths& paths);
    // What the provider reports, each as "+status path" or "-status path".
    std::vector<std::string> PopulateList(const Paths& paths, int32_t flags = 0);

    SccBuffer user{SCC_USER_LEN};
    SccBuffer project{SCC_PRJPATH_LEN};
    SccBuffer folder{SCC_LOCALPATH_LEN};
    SccBuffer auxPath{SCC_PRJPATH_LEN};

private:
    std::unique_ptr<void, int (*)(void*)> library_;
    void* context_ = nullptr;
};

}  // namespace test
