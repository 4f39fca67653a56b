// Path tails joined to the installation folder text, as plain concatenations.
#pragma once

#include <string>

#include "install/install_folder.h"

inline constexpr char kArchiveTail[] = "\\qinsui.zip";
inline constexpr char kProgramTail[] = "\\qinsui.exe";
inline constexpr char kSettingsTail[] = "\\qinsui\\config.ini";
inline constexpr char kRestoreTail[] = "\\qinsui\\Restore.ini";
inline constexpr char kDatabaseTail[] = "\\qinsui\\zazizo.edb";
inline constexpr char kLinkTail[] = "\\青禾穗抽奖.lnk";

// No normalising: a folder ending in a backslash gives two; an empty folder gives the bare tail.
inline std::string install_path(const char* tail) { return install_folder_text() + tail; }
