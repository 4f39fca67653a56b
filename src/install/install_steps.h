// The steps of the installation that run after a successful extraction.
#pragma once

#include <string>

// Writes the thirteen default settings into both settings files; results ignored.
void WriteDefaultSettings(const std::string& settings_path, const std::string& restore_path);
// Puts the installation folder in front of the prize pictures of the first five records.
void FixUpPrizeDatabase();
