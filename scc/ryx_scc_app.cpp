#include "scc/ryx_scc_app.h"

#include <algorithm>

#include "scc/host/host_application.h"

namespace scc {

CRyxSccApp::CRyxSccApp(std::function<void()> wake) : session_(app_, std::move(wake)) {
    app_.LoadSettings();
}

CRyxSccApp::~CRyxSccApp() {
    app_.SaveSettings();
}

CSccContext* CRyxSccApp::FindContext(const void* handle) {
    const auto found =
        std::ranges::find(contexts_, handle, [](const CSccContext& context) -> const void* { return &context; });
    return found == contexts_.end() ? nullptr : &*found;
}

void CRyxSccApp::RemoveContext(const CSccContext& context) {
    session_.CloseProject(context);
    contexts_.remove_if([&](const CSccContext& other) { return &other == &context; });
}

void CRyxSccApp::DeliverLateQuestions() {
    if (CanShowWindows()) session_.Programs().Deliver();
}

}  // namespace scc
