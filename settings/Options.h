#pragma once
// The current value of every persistent option, held in memory between loading at start
// and saving at close. Dialogs and consumers read and change these members directly;
// nothing reaches the registry before SettingsStore::save.
//
// Every member starts in its zero state (false, 0, empty text, empty list): that is what
// a value keeps when loading stops before it. Members are named after their registry
// value names ("REQ.SameName" becomes REQ_SameName).
//
// Not here, because the main window holds them in its own fields (see SettingsWindow):
// WTSF.Find, WTSF.In, WTSF.Skip (the Dup panel fields), DirectoryMask (the folder mask
// box), PosX, PosY and FormH (the window's geometry).

#include "SortedStringList.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace kx::settings {

inline constexpr int UserFilterCount = 5;

// The web addresses of the help menu until the settings name others.
inline constexpr const char *DefaultMakerAddress = "https://norvale.example.org/";
inline constexpr const char *DefaultProductAddress = "https://kestrix99.example.org/";
// The program's own key below HKEY_CURRENT_USER.
inline constexpr const char *ProductKeyPath = "Software\\Norvale\\Kestrix 99";

struct Options
{
    Options();

    // Duplicates key: duplicate-finder options.
    bool REQ_SameDateTime = false;
    bool REQ_SameName = false;
    bool REQ_SkipZero = false;
    bool ADV_FloppyAsMaster = false;
    bool ADV_SkipSysBackup = false;
    bool ADV_SkipDesktopINI = false;
    bool ADV_ReqSameSize = false;

    // Registry key: registry-cleaner options.
    bool Backup = false;
    QString BackupDir;
    bool DeepScan = false; // paths with blanks, command lines and icon references too

    // Main key. UserFilterName[N-1] is stored as FilterN.
    std::array<QString, UserFilterCount> UserFilterName;
    bool IgnoreHiddenFiles = false;
    bool IgnoreReadOnlyFiles = false;
    bool IgnoreSystemFiles = false;
    bool IgnoreZeroLengthFiles = false;
    bool UseRecycleBin = false;
    bool DelToZip = false;
    QString ZipDir;
    bool MoveToZIP = false;
    QString InstPath; // read only: the program never writes it
    bool PlaySounds = false;
    QString DefLanguage;
    bool FlatScroll = false;
    bool GridLines = false;
    bool FormMax = false; // as loaded; saving takes the window's own state
    bool ToolIntUse = false;
    QString ToolExtPic;
    // Read only, like InstPath: the help menu's web sites (http or https, else not opened).
    QString MakerAddress = QString::fromLatin1(DefaultMakerAddress);
    QString ProductAddress = QString::fromLatin1(DefaultProductAddress);

    // Mask lists, sorted case-insensitively, duplicates ignored. Stored as comma text in
    // FilesToFind, ExtraFilesToFind and FilterN_FilesToFind.
    SortedStringList NormalMaskList;
    SortedStringList ExtraMaskList;
    std::array<SortedStringList, UserFilterCount> UserMaskList;
};

} // namespace kx::settings
