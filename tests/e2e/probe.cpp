// Looks at the real screen: saves an X server's screen as a picture, reads the playfield's cells
// from a screenshot by the block pictures' main colours, and finds pixels of the field that
// changed between two screenshots where nothing should have.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int CellWidth = 35;
constexpr int CellHeight = 30;
constexpr int Columns = 6;
constexpr int Rows = 12;
// Every block picture has its main colour in the 3 x 3 patch around this point.
constexpr int SampleX = 9;
constexpr int SampleY = 9;

constexpr std::array<QRgb, 5> MainColours = {0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF00FF};

// Where the field lies in a screenshot: its top-left corner in screen pixels, and how many
// screen pixels a pixel of the field takes.
struct FieldPlace {
    int left;
    int top;
    double scale;

    [[nodiscard]] int X(double fieldX) const { return left + static_cast<int>(fieldX * scale); }
    [[nodiscard]] int Y(double fieldY) const { return top + static_cast<int>(fieldY * scale); }
};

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

QImage Load(const char* path) {
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "zuka_probe: cannot read %s\n", path);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

FieldPlace Place(char** argv) {
    return {.left = std::atoi(argv[0]), .top = std::atoi(argv[1]), .scale = std::atof(argv[2])};
}

void PrintCells(const QImage& screen, const FieldPlace& field) {
    for (int r = 0; r < Rows; ++r) {
        std::string row;
        for (int c = 0; c < Columns; ++c) {
            const int kind = KindAt(screen, field.X((c * CellWidth) + SampleX + 0.5),
                                    field.Y((r * CellHeight) + SampleY + 0.5));
            row += kind == 0 ? '.' : static_cast<char>('0' + kind);
        }
        std::puts(row.c_str());
    }
}

// Compares the field in two screenshots over rows `first` to 11, leaving out the cells that
// `mask` marks with anything but '.', and one screen pixel around each of them: that is where
// blocks are expected. Prints each cell in which a pixel differs; returns how many there are.
int PrintStaleCells(const QImage& before, const QImage& after, const FieldPlace& field, int first,
                    const std::string& mask) {
    const int width = field.X(Columns * CellWidth) - field.left;
    const int height = field.Y(Rows * CellHeight) - field.top;
    std::vector<bool> skip(static_cast<std::size_t>(width) * height, false);
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const std::size_t at = (static_cast<std::size_t>(r) * Columns) + c;
            if (at < mask.size() && mask[at] != '.') {
                for (int y = field.Y(r * CellHeight) - 1; y <= field.Y((r + 1) * CellHeight); ++y) {
                    for (int x = field.X(c * CellWidth) - 1; x <= field.X((c + 1) * CellWidth);
                         ++x) {
                        const int fx = x - field.left;
                        const int fy = y - field.top;
                        if (fx >= 0 && fy >= 0 && fx < width && fy < height) {
                            skip[(static_cast<std::size_t>(fy) * width) + fx] = true;
                        }
                    }
                }
            }
        }
    }
    std::array<std::array<int, Columns>, Rows> differing{};
    for (int fy = field.Y(first * CellHeight) - field.top; fy < height; ++fy) {
        for (int fx = 0; fx < width; ++fx) {
            const int x = field.left + fx;
            const int y = field.top + fy;
            if (!skip[(static_cast<std::size_t>(fy) * width) + fx] &&
                before.pixel(x, y) != after.pixel(x, y)) {
                const auto r = static_cast<std::size_t>(fy / (CellHeight * field.scale));
                const auto c = static_cast<std::size_t>(fx / (CellWidth * field.scale));
                ++differing.at(std::min<std::size_t>(r, Rows - 1))
                      .at(std::min<std::size_t>(c, Columns - 1));
            }
        }
    }
    int cells = 0;
    for (int r = first; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            if (differing[r][c] > 0) {
                std::printf("cell (%d, %d): %d pixels differ\n", c, r, differing[r][c]);
                ++cells;
            }
        }
    }
    return cells;
}

int Usage() {
    std::fputs("usage: zuka_probe grab FILE.png [LEFT TOP WIDTH HEIGHT]   (an X server's screen)\n"
               "       zuka_probe cells FILE.png LEFT TOP SCALE\n"
               "       zuka_probe stale BEFORE.png AFTER.png LEFT TOP SCALE FIRST_ROW MASK\n"
               "LEFT and TOP place the field's top-left corner in the screenshot; SCALE is the\n"
               "screen pixels per field pixel; MASK is 72 characters, row by row, where any\n"
               "character but '.' marks a cell that may differ.\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "grab" && (argc == 3 || argc == 7)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QGuiApplication app(argc, argv);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QImage part = argc == 7 ? screen.copy(std::atoi(argv[3]), std::atoi(argv[4]),
                                                    std::atoi(argv[5]), std::atoi(argv[6]))
                                      : screen;
        return part.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (mode == "cells" && argc == 6) {
        PrintCells(Load(argv[2]), Place(argv + 3));
        return 0;
    }
    if (mode == "stale" && argc == 9) {
        return PrintStaleCells(Load(argv[2]), Load(argv[3]), Place(argv + 4), std::atoi(argv[7]),
                               argv[8]) == 0
                   ? 0
                   : 1;
    }
    return Usage();
}
