// The steps of the installation that run after a successful extraction.
#pragma once

#include <string>

// Writes the thirteen default settings into both settings files; false when any write failed.
bool WriteDefaultSettings(const std::string& settings_path, const std::string& restore_path);
// Puts the installation folder in front of the prize pictures of the first five records.
// A database that cannot be opened is skipped (true); false when a record's write failed.
bool FixUpPrizeDatabase();
