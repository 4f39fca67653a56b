// A folder of this fuzzing process for the files one input makes.
#pragma once

#include <filesystem>

// Created on first use, empty apart from what the current input wrote.
const std::filesystem::path& scratch_folder();
// Writes the input as a file in the scratch folder; its path.
std::filesystem::path write_input(const char* name, const unsigned char* data, size_t size);
