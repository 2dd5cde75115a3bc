// Command-line entry point: writes every background, block picture and the icon into one folder.
#include "backgrounds.h"
#include "blocks.h"
#include "dib_writer.h"
#include "file_output.h"
#include "ico_writer.h"
#include "icon.h"
#include "jpeg_writer.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artgen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        writeArtwork(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
