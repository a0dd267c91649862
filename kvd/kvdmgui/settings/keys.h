#pragma once

namespace kvdmgui {

template <typename T>
struct Key {
    const char* name;
    T fallback;
};

using BoolKey = Key<bool>;
using LongKey = Key<int>;
using StringKey = Key<const char*>;

inline constexpr BoolKey kIgnoreFileSuffixes{"FolderFilters_IgnoreFileSuffixes", false};
inline constexpr BoolKey kIgnoreDirectoryFilters{"FolderFilters_IgnoreDirectoryFilters", false};
inline constexpr BoolKey kHideIdentical{"FolderMain_HideIdentical", true};
inline constexpr BoolKey kHideSingletons{"FolderMain_HideSingletons", false};
inline constexpr BoolKey kIgnoreWhitespace{"FileMain_IgnoreWhitespace", true};
inline constexpr BoolKey kIgnoreCase{"FileMain_IgnoreCase", false};
inline constexpr BoolKey kVerticalSync{"FileDisplay_VSync", true};
inline constexpr BoolKey kHorizontalSync{"FileDisplay_HSync", true};
inline constexpr BoolKey kLineNumbers{"FileDisplay_LineNumbers", true};
inline constexpr BoolKey kInlineChanges{"FileDisplay_InlineChanges", true};
inline constexpr BoolKey kUseAnsi{"FileCharacterEncodingsUseAnsi", true};

inline constexpr LongKey kTabWidth{"FileDisplay_TabWidth", 8};
inline constexpr LongKey kTextSize{"FileDisplay_TextSize", 8};
inline constexpr LongKey kInlineSimplify{"FileDisplay_InlineSimplify", 3};
inline constexpr LongKey kOptionsPage{"Options_Dialog_Tab", 200};

// Colours are stored as 0x00BBGGRR.
inline constexpr LongKey kFolderIdenticalFg{"Folder_Colors_Identical_fg", 0x000000};
inline constexpr LongKey kFolderIdenticalBg{"Folder_Colors_Identical_bg", 0xFFFFFF};
inline constexpr LongKey kFolderDifferentFg{"Folder_Colors_Different_fg", 0xFF0000};
inline constexpr LongKey kFolderDifferentBg{"Folder_Colors_Different_bg", 0xFFFF80};
inline constexpr LongKey kFolderLeftOnlyFg{"Folder_Colors_LeftOnly_fg", 0x0000FF};
inline constexpr LongKey kFolderLeftOnlyBg{"Folder_Colors_LeftOnly_bg", 0xC0C0FF};
inline constexpr LongKey kFolderRightOnlyFg{"Folder_Colors_RightOnly_fg", 0x007F00};
inline constexpr LongKey kFolderRightOnlyBg{"Folder_Colors_RightOnly_bg", 0x80FF00};
inline constexpr LongKey kFolderErrorFg{"Folder_Colors_Error_fg", 0x0000FF};
inline constexpr LongKey kFolderErrorBg{"Folder_Colors_Error_bg", 0x00FFFF};
inline constexpr LongKey kFileIdenticalFg{"File_Colors_Identical_fg", 0x000000};
inline constexpr LongKey kFileIdenticalBg{"File_Colors_Identical_bg", 0xFFFFFF};
inline constexpr LongKey kFileIdenticalToMiddleBg{"File_Colors_Identical_to_middle_bg", 0xFFFFFF};
inline constexpr LongKey kFileIdenticalInlineBg{"File_Colors_Identical_inline_bg", 0xE0E0E0};
inline constexpr LongKey kFileAddFg{"File_Colors_Add_fg", 0x007F00};
inline constexpr LongKey kFileAddBg{"File_Colors_Add_bg", 0x80FF00};
inline constexpr LongKey kFileDeleteFg{"File_Colors_Delete_fg", 0x0000FF};
inline constexpr LongKey kFileDeleteBg{"File_Colors_Delete_bg", 0xC0C0FF};
inline constexpr LongKey kFileChangeFg{"File_Colors_Change_fg", 0xFF0000};
inline constexpr LongKey kFileChangeBg{"File_Colors_Change_bg", 0xFFFF80};
inline constexpr LongKey kFileConflictFg{"File_Colors_Conflict_fg", 0x0000FF};
inline constexpr LongKey kFileConflictBg{"File_Colors_Conflict_bg", 0x00FFFF};

inline constexpr StringKey kFileSuffixes{
    "FolderFilters_FileSuffixes", "aps bsc cab dll exe exp id idb ilk lib map mdp ncb o obj ocx pch pdb res sbr vcp"};
inline constexpr StringKey kDirectoryFilters{"FolderFilters_DirectoryFilters", "Debug Release _qmbak _qmarchive"};
inline constexpr StringKey kAnsiEncodings{"FileCharacterEncodingsAnsi", "cp1252,latin1"};
inline constexpr StringKey kUnicodeEncodings{"FileCharacterEncodingsUnicode", "utf-8,iso-10646-ucs-2"};

}  // namespace kvdmgui
