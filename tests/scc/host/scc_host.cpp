#include "tests/scc/host/scc_host.h"

#include <dlfcn.h>

#include <stdexcept>

// Under AddressSanitizer: its leak checker takes a thread-local block of a loaded library that happens to start 16
// bytes into a page for one with a header in front, and crashes on the range that it reads from there. The provider
// keeps no pointer in its thread-locals, so its blocks need not be tracked. The sanitizer asks for this very name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace test {
namespace {

// Paths as the interface takes them.
struct Names {
    explicit Names(const SccHost::Paths& paths) : count(static_cast<int32_t>(paths.size())) {
        for (const std::string& path : paths) pointers.push_back(path.c_str());
    }
    const char** Data() { return pointers.data(); }

    int32_t count;
    std::vector<const char*> pointers;
};

SCCBOOL NoteFile(void* lines, SCCBOOL add, int32_t status, const char* file) {
    static_cast<std::vector<std::string>*>(lines)->push_back((add ? "+" : "-") + std::to_string(status) + ' ' + file);
    return 1;
}

}  // namespace

void SccBuffer::Set(const std::string& text) {
    if (text.size() >= bytes_.size()) throw std::length_error("Too long: " + text);
    bytes_[text.copy(bytes_.data(), text.size())] = '\0';
}

SccHost::SccHost(const std::string& library) : library_(::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL), ::dlclose) {
    if (!library_) throw std::runtime_error(::dlerror());
    if (SCC_EXPORT(*this, SccInitialize)(&context_, nullptr, "Host", nullptr, nullptr, nullptr, nullptr, nullptr)) {
        throw std::runtime_error("The provider did not initialise");
    }
}

SccHost::~SccHost() {
    SCC_EXPORT(*this, SccUninitialize)(context_);
}

void* SccHost::Find(const char* name) const {
    void* symbol = ::dlsym(library_.get(), name);
    if (!symbol) throw std::runtime_error(std::string("No export ") + name);
    return symbol;
}

SCCRTN SccHost::GetProjPath(bool allowChangePath, SCCBOOL& isNew) {
    return SCC_EXPORT(*this, SccGetProjPath)(context_, nullptr, user.Data(), project.Data(), folder.Data(),
                                             auxPath.Data(), allowChangePath, &isNew);
}

SCCRTN SccHost::OpenProject(SccTextOutProc textOut, int32_t flags) {
    return SCC_EXPORT(*this, SccOpenProject)(context_, nullptr, user.Data(), project.Data(), folder.Data(),
                                             auxPath.Data(), "", textOut, flags);
}

SCCRTN SccHost::CloseProject() {
    return SCC_EXPORT(*this, SccCloseProject)(context_);
}

SCCRTN SccHost::Get(const Paths& paths, int32_t flags) {
    Names names(paths);
    return SCC_EXPORT(*this, SccGet)(context_, nullptr, names.count, names.Data(), flags, nullptr);
}

SCCRTN SccHost::Checkout(const Paths& paths) {
    Names names(paths);
    return SCC_EXPORT(*this, SccCheckout)(context_, nullptr, names.count, names.Data(), nullptr, 0, nullptr);
}

SCCRTN SccHost::Uncheckout(const Paths& paths) {
    Names names(paths);
    return SCC_EXPORT(*this, SccUncheckout)(context_, nullptr, names.count, names.Data(), 0, nullptr);
}

SCCRTN SccHost::Checkin(const Paths& paths, const std::string& comment, int32_t flags) {
    Names names(paths);
    return SCC_EXPORT(*this, SccCheckin)(context_, nullptr, names.count, names.Data(), comment.c_str(), flags, nullptr);
}

SCCRTN SccHost::Add(const Paths& paths, const std::string& comment, int32_t flags) {
    Names names(paths);
    const std::vector<int32_t> each(paths.size(), flags);
    return SCC_EXPORT(*this, SccAdd)(context_, nullptr, names.count, names.Data(), comment.c_str(), each.data(),
                                     nullptr);
}

SCCRTN SccHost::Remove(const Paths& paths) {
    Names names(paths);
    return SCC_EXPORT(*this, SccRemove)(context_, nullptr, names.count, names.Data(), nullptr, 0, nullptr);
}

SCCRTN SccHost::Rename(const std::string& path, const std::string& newPath) {
    return SCC_EXPORT(*this, SccRename)(context_, nullptr, path.c_str(), newPath.c_str());
}

SCCRTN SccHost::Diff(const std::string& path, int32_t flags) {
    return SCC_EXPORT(*this, SccDiff)(context_, nullptr, path.c_str(), flags, nullptr);
}

SCCRTN SccHost::History(const std::string& path) {
    const char* name = path.c_str();
    return SCC_EXPORT(*this, SccHistory)(context_, nullptr, 1, &name, 0, nullptr);
}

SCCRTN SccHost::Properties(const std::string& path) {
    return SCC_EXPORT(*this, SccProperties)(context_, nullptr, path.c_str());
}

SCCRTN SccHost::ShowOptions(int32_t command) {
    void* options = nullptr;
    return SCC_EXPORT(*this, SccGetCommandOptions)(context_, nullptr, command, &options);
}

std::vector<int32_t> SccHost::QueryInfo(const Paths& paths) {
    Names names(paths);
    std::vector<int32_t> statuses(paths.size(), -1);
    if (SCC_EXPORT(*this, SccQueryInfo)(context_, names.count, names.Data(), statuses.data())) statuses.clear();
    return statuses;
}

std::vector<std::string> SccHost::PopulateList(const Paths& paths, int32_t flags) {
    Names names(paths);
    std::vector<int32_t> statuses(paths.size());
    std::vector<std::string> lines;
    SCC_EXPORT(*this, SccPopulateList)
    (context_, 0, names.count, names.Data(), NoteFile, &lines, statuses.data(), flags);
    return lines;
}

}  // namespace test
