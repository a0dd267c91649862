#pragma once

#include <array>

#include "client/core/settings/setting.h"

namespace ryx {

// The words of the settings that hold a choice.
namespace word {
inline constexpr char kOverwrite[] = "Overwrite";
inline constexpr char kMergeLater[] = "Do not overwrite, merge later";
inline constexpr char kAutomaticMerge[] = "Attempt automatic merge";

inline constexpr char kTimeCurrent[] = "Current";
inline constexpr char kTimeCheckIn[] = "Check In";
inline constexpr char kTimeModification[] = "Modification";

inline constexpr char kWindowsEol[] = R"(Windows EOL (\r\n))";
inline constexpr char kUnixEol[] = R"(Unix EOL (\n))";
inline constexpr char kMacEol[] = R"(Mac (\r))";

inline constexpr char kAsk[] = "Ask";
inline constexpr char kViewFile[] = "View File";
inline constexpr char kEditFile[] = "Edit File";

inline constexpr char kNoStatusMessages[] = "No status messages";
inline constexpr char kThroughTheIde[] = "Through the IDE";
inline constexpr char kUsingPopupDialogs[] = "Using popup dialogs";

inline constexpr char kBuiltInDiff[] = "WinDiff";
}  // namespace word

// The main window.
inline constexpr Number kWindowLeft{"Window Left", 100};
inline constexpr Number kWindowRight{"Window Right", 900};
inline constexpr Number kWindowTop{"Window Top", 100};
inline constexpr Number kWindowBottom{"Window Botton", 700};  // The stored name is misspelt.
inline constexpr Number kTreeViewWidth{"Tree View Width", 200};
inline constexpr Number kTreeViewHeight{"Tree View Height", 400};
inline constexpr Number kStatusLines{"MW Save Lines", 500};

// The file list.
inline constexpr std::array<Number, 7> kColumnWidths{{
    {"Column 0 Width", 180},
    {"Column 1 Width", 60},
    {"Column 2 Width", 130},
    {"Column 3 Width", 130},
    {"Column 4 Width", 90},
    {"Column 5 Width", 90},
    {"Column 6 Width", 100},
}};
inline constexpr Number kSortColumn{"Sort Column", 0};
inline constexpr Number kReverseSort{"Reverse Sort", 0};
inline constexpr YesNo kViewUserColumn{"View User Column", true};
inline constexpr YesNo kViewLocalColumn{"View Local Column", true};
inline constexpr YesNo kViewRemoteColumn{"View Remote Column", true};
inline constexpr YesNo kViewLocalVersionColumn{"View Local Version Column", true};
inline constexpr YesNo kViewRemoteVersionColumn{"View Remote Version Column", true};
inline constexpr YesNo kViewStatusColumn{"View Status Column", true};
inline constexpr YesNo kShowShareIcon{"Show Share Icon", true};
inline constexpr YesNo kDisplayPinStatus{"Display Pin Status", true};
inline constexpr Text kDoubleClickFiles{"Double-click Files", word::kAsk};

// The connection.
inline constexpr YesNo kUseHttpProxy{"Use HTTP Proxy", false, ExactCase::Provider};
inline constexpr Text kProxy{"Proxy"};
inline constexpr Number kProxyPort{"Proxy Port", 3124, 8080};
inline constexpr OnOff kUseCompression{"Use Compression", true, ExactCase::Nobody};
inline constexpr OnOff kUpdateFileList{"Update File List", false, ExactCase::Nobody};
inline constexpr Number kUpdateMinutes{"Update Minutes", 5};
inline constexpr OnOff kSendKeepAlive{"Send KeepAlive", false, ExactCase::Provider};
inline constexpr Number kKeepAliveMinutes{"KeepAlive Update Minutes", 1};

// Remembered servers.
inline constexpr OnOff kRememberPassword{"Remember Password", false};
inline constexpr OnOff kAutoConnect{"Auto Connect", false};
inline constexpr Number kServersToKeep{"Servers To Keep", 16, 5};
inline constexpr Number kPasswordSeed{"Password Seed", 47120395};
inline constexpr Text kLastServer{"Last Server"};
// From the time when only one server was remembered. Read, but never written.
inline constexpr Text kEarlierServer{"Server"};
inline constexpr Text kEarlierPort{"Last Port"};
inline constexpr Text kEarlierDatabase{"Database"};
inline constexpr Text kEarlierUsername{"Username"};

// External programs.
inline constexpr Tool kDiffProgram{"Diff Program", word::kBuiltInDiff};
inline constexpr Tool kProjectDiffProgram{"Project Diff Program"};
inline constexpr Tool kMergeProgram{"Merge Program"};
inline constexpr Text kEditProgram{"Edit Program"};
// Despite its stored name, on means that the edit program is used, and off that the desktop chooses.
inline constexpr OnOff kUseEditProgram{"Use Default System Application For Edit", true};

// Whether a command shows its dialog even when Shift is not held.
inline constexpr OnOff kProjectGetDialog{"Project Get Latest Version", true};
inline constexpr OnOff kProjectCheckOutDialog{"Project Check Out", true};
inline constexpr OnOff kProjectUndoDialog{"Project Undo Check Out", true};
inline constexpr OnOff kProjectDeployDialog{"Project Deploy", true};
inline constexpr OnOff kFileGetDialog{"File Get Latest Version", true};
inline constexpr OnOff kFileCheckOutDialog{"File Check Out", true};
inline constexpr OnOff kFileUndoDialog{"File Undo Check Out", true};
inline constexpr OnOff kFileEditAndViewDialog{"File Edit And View", true};
inline constexpr OnOff kShowResolveWarning{"Show resolve status warning", true};

// Working files.
inline constexpr YesNo kKeepCheckedOut{"Keep Checked Out", false, ExactCase::Provider};
inline constexpr YesNo kRemoveAfterCheckIn{"Remove After Check In", false};
inline constexpr YesNo kDontReplaceLocalCopy{"Dont Replace Local Copy", false};
inline constexpr YesNo kDontReplaceDuringUndo{"Dont Replace Local Copy During Undo", false};
inline constexpr YesNo kRecurseProjects{"Recurse Projects", false};
inline constexpr YesNo kMakeFilesReadOnly{"Make files read-only", true, ExactCase::Provider, false};
inline constexpr OnOff kUseChecksums{"Use Checksums", false, ExactCase::Nobody};
inline constexpr OnOff kPromptForModified{"Prompt for Modified Local Files", true, ExactCase::Both, false};
inline constexpr OnOff kIgnoreEditedFiles{"Ignore Edited Files", false};
inline constexpr Text kHandleModifiedFiles{"Handle Modified Local Files", word::kAutomaticMerge};
inline constexpr Text kSetTimeLocalFiles{"Set Time Local Files", word::kTimeCurrent};
inline constexpr Text kEndOfLine{"End-of-line", word::kWindowsEol};
inline constexpr Text kFileTypes{
    "File Types",
    "All Files(*.*),Visual Basic(*.bas;*.cls;*.frm;*.frx;*.res;*.vbp;*.mak),"
    "Visual C++(*.cpp;*.c;*.hpp;*.h;*.rc;*.mak),"
    "Visual FoxPro(*.h;*.pjt;*.pjx;*.prg;*.frx;*.frt;*.scx;*.sct;*.vcx;*.vct;*.lbx;*.lbt;*.qpr;*.mnx;*.mnt),"
    "Visual Test(*.mst;*.inc)"};

// The provider alone.
inline constexpr Text kOutputStatusMessages{"Output Status Messages", word::kThroughTheIde};

// Calls `visit` with each setting that the client stores even when it has its default. The provider, whose defaults
// differ, then behaves as the client does.
void ForEachClientSetting(const auto& visit) {
    const auto each = [&](const auto&... settings) { (visit(settings), ...); };
    for (const Number& width : kColumnWidths) visit(width);
    each(kWindowLeft, kWindowRight, kWindowTop, kWindowBottom, kTreeViewWidth, kTreeViewHeight, kStatusLines);
    each(kSortColumn, kReverseSort, kViewUserColumn, kViewLocalColumn, kViewRemoteColumn, kViewLocalVersionColumn,
         kViewRemoteVersionColumn, kViewStatusColumn, kShowShareIcon, kDisplayPinStatus, kDoubleClickFiles);
    each(kUseHttpProxy, kProxy, kProxyPort, kUseCompression, kUpdateFileList, kUpdateMinutes, kSendKeepAlive,
         kKeepAliveMinutes);
    each(kRememberPassword, kAutoConnect, kServersToKeep, kPasswordSeed, kLastServer);
    each(kDiffProgram, kProjectDiffProgram, kMergeProgram, kEditProgram, kUseEditProgram);
    each(kProjectGetDialog, kProjectCheckOutDialog, kProjectUndoDialog, kProjectDeployDialog, kFileGetDialog,
         kFileCheckOutDialog, kFileUndoDialog, kFileEditAndViewDialog, kShowResolveWarning);
    each(kKeepCheckedOut, kRemoveAfterCheckIn, kDontReplaceLocalCopy, kDontReplaceDuringUndo, kRecurseProjects,
         kMakeFilesReadOnly, kUseChecksums, kPromptForModified, kIgnoreEditedFiles, kHandleModifiedFiles,
         kSetTimeLocalFiles, kEndOfLine, kFileTypes);
}

}  // namespace ryx
