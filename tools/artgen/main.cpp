// Command-line entry point: writes every background, block picture and the icon into one folder,
// or, with --icons, the icon as PNG files for installing into a desktop icon theme.
#include "backgrounds.h"
#include "blocks.h"
#include "dib_writer.h"
#include "file_output.h"
#include "ico_writer.h"
#include "icon.h"
#include "jpeg_writer.h"
#include "png_writer.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

void emit(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    artgen::writeFile(path, bytes);
    std::cout << path.string() << '\n';
}

void writeArtwork(const fs::path& folder) {
    fs::create_directories(folder);
    for (int number = 1; number <= artgen::kBackgroundCount; ++number) {
        emit(folder / ("JPEG" + std::to_string(number) + ".jpg"),
             artgen::encodeJpeg(artgen::drawBackground(number)));
    }
    for (int kind = 1; kind <= artgen::kBlockKinds; ++kind) {
        emit(folder / ("Bitmap" + std::to_string(kind) + ".dib"),
             artgen::encodeDib(artgen::drawBlock(kind)));
    }
    emit(folder / "MAINICON.ico", artgen::encodeIco(artgen::drawIcon()));
}

// Whole-number enlargements only: any other size would need resampling, which blurs pixel art.
static_assert(std::ranges::all_of(artgen::kDesktopIconSizes,
                                  [](int size) { return size % artgen::kIconSize == 0; }));

// Kept apart from writeArtwork so the folder built into the program holds only what it loads.
void writeDesktopIcons(const fs::path& folder) {
    fs::create_directories(folder);
    const artgen::IndexedImage icon = artgen::drawIcon();
    for (const int size : artgen::kDesktopIconSizes) {
        emit(folder / ("icon-" + std::to_string(size) + ".png"),
             artgen::encodePng(artgen::enlarge(icon, size / artgen::kIconSize)));
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::string_view(argv[1]) == "--icons";
    // A lone option is a mistyped command, not a folder to fill.
    const bool artwork = argc == 2 && !std::string_view(argv[1]).starts_with('-');
    if (!artwork && !icons) {
        std::cerr << "usage: artgen OUTPUT_FOLDER\n"
                     "       artgen --icons OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        if (icons) {
            writeDesktopIcons(argv[2]);
        } else {
            writeArtwork(argv[1]);
        }
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
