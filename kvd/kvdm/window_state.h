#pragma once

#include <optional>

#include <QRect>

namespace kvdm {

// The place that the last top-level window had when not maximised, cut down to a desktop of the given size.
std::optional<QRect> LoadWindowState(QSize desktop);
void SaveWindowState(const QRect& place);

}  // namespace kvdm
