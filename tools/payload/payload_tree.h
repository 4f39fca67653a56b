// The application tree the installer carries: its entries in archive order and what each holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Content {
    Invalid,
    Folder,
    QinsuiExe,     // the application program
    UpdateExe,     // its updater
    ConfigIni,
    RestoreIni,
    PrizeDb,
    SettingsIni,   // a further settings file of the application
    BlankIni,      // a settings file holding only empty lines
    NumberList,    // numbered identifiers, one a line
    PhotoList,     // the file names of the photo folder
    PrizeCounts,
    Skin,          // skin material of the application's interface
    HelpDoc,
    Jpeg,
    Png,
    Icon,
    Mp3,
};

struct PayloadEntry {
    std::string name;  // GBK, "/" separators; folders end in "/"
    Content content;
    uint32_t size;     // placeholder media and skin files; 0 for the rest
};

// All 151 entries, each folder ahead of its files.
std::vector<PayloadEntry> payload_entries();
// The file names of the photo folder, as the photo list names them.
std::vector<std::string> photo_names();
