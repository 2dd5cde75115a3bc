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

// Kept apart from writeArtwork so the folder built into the program holds only what it loads.
// A size that a whole number reaches is the program's icon enlarged, pixel for pixel; any other
// would need resampling, which blurs pixel art, so the icon is drawn afresh at that size.
void writeDesktopIcons(const fs::path& folder) {
    fs::create_directories(folder);
    const artgen::IndexedImage icon = artgen::drawIcon();
    for (const int size : artgen::kDesktopIconSizes) {
        const artgen::IndexedImage picture = size % artgen::kIconSize == 0
                                                 ? artgen::enlarge(icon, size / artgen::kIconSize)
                                                 : artgen::drawIcon(size);
        emit(folder / ("icon-" + std::to_string(size) + ".png"), artgen::encodePng(picture));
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
