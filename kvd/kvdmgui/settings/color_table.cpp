#include "kvd/kvdmgui/settings/color_table.h"

namespace kvdmgui {

Slot SlotOf(kvd::ChangeCode code) {
    const kvd::ChangeCode presence = code & kvd::kPresenceMask;
    const bool isInline = (code & kvd::kOriginMask) == kvd::kInline;
    if (!(code & kvd::kInBlock)) return Slot::Identical;
    if (presence == kvd::kAbsent) return isInline ? Slot::Identical : Slot::Deleted;
    if (code & kvd::kConflict) return Slot::Conflict;
    switch (presence) {
        case kvd::kSame: return isInline ? Slot::IdenticalInline : Slot::SameAsCenter;
        case kvd::kBystander: return Slot::SameAsCenter;
        case kvd::kChanged: return Slot::Changed;
        case kvd::kOnlyHere: return isInline ? Slot::Changed : Slot::Inserted;
        default: return Slot::Identical;
    }
}

Slot SlotOf(kvd::FolderStatus status) {
    switch (status) {
        case kvd::FolderStatus::Identical:
        case kvd::FolderStatus::Folders: return Slot::FolderIdentical;
        case kvd::FolderStatus::Different: return Slot::Different;
        case kvd::FolderStatus::RightOnly: return Slot::RightOnly;
        case kvd::FolderStatus::LeftOnly: return Slot::LeftOnly;
        default: return Slot::FolderError;
    }
}

QColor ColorFromSetting(int value) {
    return {qBlue(value), qGreen(value), qRed(value)};
}

int SettingFromColor(const QColor& color) {
    return static_cast<int>(qRgba(color.blue(), color.green(), color.red(), 0));
}

ColorTable::ColorTable(const Settings& settings) {
    const auto chosen = [&](const LongKey& background, const LongKey& foreground) {
        return Colors{ColorFromSetting(settings.Get(background)), ColorFromSetting(settings.Get(foreground))};
    };
    // In the order of Slot.
    colors_ = {
        Colors{Qt::white, Qt::black},
        Colors{Qt::white, Qt::darkCyan},
        Colors{Qt::white, Qt::black},
        Colors{Qt::darkBlue, Qt::white},
        chosen(kFileIdenticalBg, kFileIdenticalFg),
        chosen(kFileAddBg, kFileAddFg),
        chosen(kFileDeleteBg, kFileDeleteFg),
        chosen(kFileChangeBg, kFileChangeFg),
        chosen(kFileConflictBg, kFileConflictFg),
        chosen(kFolderIdenticalBg, kFolderIdenticalFg),
        chosen(kFolderRightOnlyBg, kFolderRightOnlyFg),
        chosen(kFolderLeftOnlyBg, kFolderLeftOnlyFg),
        chosen(kFolderDifferentBg, kFolderDifferentFg),
        chosen(kFolderErrorBg, kFolderErrorFg),
        chosen(kFileIdenticalToMiddleBg, kFileIdenticalFg),
        chosen(kFileIdenticalInlineBg, kFileIdenticalFg),
    };
}

}  // namespace kvdmgui
