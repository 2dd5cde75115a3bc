// Looks at the real screen of an X server: saves it as a picture, or reads the playfield's cells
// from it by the block pictures' main colours, which stamping copies exactly.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int CellWidth = 35;
constexpr int CellHeight = 30;
constexpr int Columns = 6;
constexpr int Rows = 12;
// Every block picture has its main colour in the 3 x 3 patch around this point.
constexpr int SampleX = 9;
constexpr int SampleY = 9;

constexpr std::array<QRgb, 5> MainColours = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF00FF};

// The kind whose main colour fills the patch, or 0.
int KindAt(const QImage& screen, int x, int y) {
    for (std::size_t k = 0; k < MainColours.size(); ++k) {
        bool all = true;
        for (int dy = -1; dy <= 1 && all; ++dy) {
            for (int dx = -1; dx <= 1 && all; ++dx) {
                all = (screen.pixel(x + dx, y + dy) & 0xFFFFFF) == MainColours[k];
            }
        }
        if (all) {
            return static_cast<int>(k) + 1;
        }
    }
    return 0;
}

int Usage() {
    std::fputs("usage: zuka_probe grab FILE.png [LEFT TOP WIDTH HEIGHT]\n"
               "       zuka_probe cells FIELD_LEFT FIELD_TOP\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const std::string mode = argv[1];
    if (mode == "grab" && (argc == 3 || argc == 7)) {
        const QImage part = argc == 7 ? screen.copy(std::atoi(argv[3]), std::atoi(argv[4]),
                                                    std::atoi(argv[5]), std::atoi(argv[6]))
                                      : screen;
        return part.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (mode == "cells" && argc == 4) {
        const int left = std::atoi(argv[2]);
        const int top = std::atoi(argv[3]);
        for (int r = 0; r < Rows; ++r) {
            std::string row;
            for (int c = 0; c < Columns; ++c) {
                const int kind =
                    KindAt(screen, left + c * CellWidth + SampleX, top + r * CellHeight + SampleY);
                row += kind == 0 ? '.' : static_cast<char>('0' + kind);
            }
            std::puts(row.c_str());
        }
        return 0;
    }
    return Usage();
}
