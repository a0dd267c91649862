#include "client/core/settings/app.h"

namespace ryx {
namespace {

constexpr char kProduct[] = "Telvaro";

}  // namespace

void CRyxApp::LoadSettings() {
    const platform::SettingsFile file(kProduct, kProduct);
    settings.Load(file);
    if (settings.Get(kLastServer).isEmpty()) settings.Set(kLastServer, settings.Get(kEarlierServer));
    servers.Load(file, settings);
}

void CRyxApp::SaveSettings() {
    platform::SettingsFile file(kProduct, kProduct);
    settings.Save(file);
    servers.Save(file, settings);
}

}  // namespace ryx
