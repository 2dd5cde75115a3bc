#include "file_output.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot open " + path.string() + " for writing");
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing flushes, so a full disk shows up only here.
    if (!out) {
        throw std::runtime_error("failed writing " + path.string());
    }
}

} // namespace artgen
