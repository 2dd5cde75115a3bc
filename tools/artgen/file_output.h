// Writes generated files to disk, failing loudly rather than leaving a half-written picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace artgen
