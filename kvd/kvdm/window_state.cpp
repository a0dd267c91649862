#include "kvd/kvdm/window_state.h"

#include <algorithm>

#include <QRegularExpression>

#include "kvd/kvdmgui/kvdmgui.h"
#include "platform/settings_file.h"

namespace kvdm {
namespace {

constexpr char kWindowState[] = "WindowState";

}  // namespace

std::optional<QRect> LoadWindowState(QSize desktop) {
    const QString text = platform::SettingsFile(kvdmgui::kMaker, kvdmgui::kProduct).Read(kWindowState).value_or("");
    const auto match = QRegularExpression(R"(^xywh:(-?\d+),(-?\d+),(-?\d+),(-?\d+))").match(text);
    if (!match.hasMatch()) return std::nullopt;

    const auto field = [&](int number, int limit) { return std::clamp(match.captured(number).toInt(), 0, limit); };
    return QRect(field(1, desktop.width()), field(2, desktop.height()), field(3, desktop.width()),
                 field(4, desktop.height()));
}

void SaveWindowState(const QRect& place) {
    platform::SettingsFile(kvdmgui::kMaker, kvdmgui::kProduct)
        .Write(kWindowState,
               QString::asprintf("xywh:%d,%d,%d,%d", place.x(), place.y(), place.width(), place.height()));
}

}  // namespace kvdm
