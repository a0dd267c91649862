#pragma once

#include <array>

#include <QColor>

#include "kvd/core/change_codes.h"
#include "kvd/kvdmgui/settings/settings.h"

namespace kvdmgui {

enum class Slot {
    OverviewColumn,
    NumberRule,
    Splitter,
    Selection,
    Identical,
    Inserted,
    Deleted,
    Changed,
    Conflict,
    FolderIdentical,
    RightOnly,
    LeftOnly,
    Different,
    FolderError,
    SameAsCenter,
    IdenticalInline,
};
inline constexpr int KVDMGUI_COLORS_MAX = 16;

// A code that has no colour of its own paints as identical text.
Slot SlotOf(kvd::ChangeCode code);
Slot SlotOf(kvd::FolderStatus status);

QColor ColorFromSetting(int value);
int SettingFromColor(const QColor& color);

class ColorTable {
public:
    explicit ColorTable(const Settings& settings);

    const QColor& Background(Slot slot) const { return colors_[static_cast<int>(slot)].background; }
    const QColor& Foreground(Slot slot) const { return colors_[static_cast<int>(slot)].foreground; }

private:
    struct Colors {
        QColor background;
        QColor foreground;
    };

    std::array<Colors, KVDMGUI_COLORS_MAX> colors_;
};

}  // namespace kvdmgui
