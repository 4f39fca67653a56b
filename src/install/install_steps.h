// The installation road and its steps, as the start button's handler runs them.
#pragma once

#include <string>

// Creates the folder and its missing parents, with a backslash added where the text lacks one;
// non-zero when it all exists.
int EnsureInstallFolder(const std::string& folder);
// Disables start and back, writes out and extracts the archive, makes the shortcut, then the
// steps below; the status line tells how it went.
void RunInstallation();

// Writes the thirteen default settings into both settings files; false when any write failed.
bool WriteDefaultSettings(const std::string& settings_path, const std::string& restore_path);
// Puts the installation folder in front of the prize pictures of the first five records.
// A database that cannot be opened is skipped (true); false when a record's write failed.
bool FixUpPrizeDatabase();
