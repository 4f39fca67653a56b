// Deterministic placeholder content: media that look like their kind and hardly compress.
#pragma once

#include <cstdint>
#include <string>

#include "payload_tree.h"

// A seed taken from a name, the same on every machine.
uint64_t name_seed(const std::string& name);
// Placeholder bytes of exactly `size` bytes for a media, skin or document entry.
std::string placeholder_media(Content content, const std::string& name, uint32_t size);
