// Looks at the real screen: saves an X server's screen as a picture, reads the playfield's cells
// from a screenshot by the block pictures' main colours, and finds pixels of the field that
// changed between two screenshots where nothing should have. Where no compositor tells where the
// window is, it finds the playfield by its first picture, and it reads the window's frame and the
// game-over text from a screenshot.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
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

// Whether two colours differ by at most `tolerance` in each channel: a JPEG decoded by another
// decoder, or a frame's colour under a compositor's rounding, is not exact.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Prints the top-left corner of the place where the top-left `width` x `height` of `picture`
// shows unscaled in `screen`, judged on a grid of its pixels: of the places where every one is
// near, the nearest. Fails where there is none.
int FindPicture(const QImage& screen, const QImage& picture, int width, int height) {
    constexpr int Tolerance = 24;
    constexpr int Step = 10;
    std::vector<QPoint> samples;
    for (int y = 2; y < height - 2; y += Step) {
        for (int x = 2; x < width - 2; x += Step) {
            samples.emplace_back(x, y);
        }
    }
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
    };
    long best = -1;
    QPoint found;
    for (int top = 0; top + height <= screen.height(); ++top) {
        for (int left = 0; left + width <= screen.width(); ++left) {
            long total = 0;
            bool all = true;
            for (std::size_t i = 0; i < samples.size() && all; ++i) {
                const QRgb shown = screen.pixel(left + samples[i].x(), top + samples[i].y());
                all = Near(shown, picture.pixel(samples[i]), Tolerance);
                total += distance(shown, picture.pixel(samples[i]));
            }
            if (all && (best < 0 || total < best)) {
                best = total;
                found = QPoint(left, top);
            }
        }
    }
    if (best < 0) {
        std::fputs("zuka_probe: the picture does not show\n", stderr);
        return 1;
    }
    std::printf("%d %d\n", found.x(), found.y());
    return 0;
}

// What a frame looks like above the window's inside, whose top-left corner on the screen is
// (left, top), read on the bar's left part, left of any title and right of any icon:
// - the height of the title bar and its colour;
// - the radius of its top-left corner, in pixels: a quarter circle of radius r leaves
//   r * r * (1 - pi / 4) pixels of its corner square outside, and those are counted. The
//   edge's anti-aliasing adds a few, so a square corner reads 0 and one of radius 3 reads 5;
// - whether a line of its own colour, neither the bar's nor the inside's, parts the two;
// - whether a shadow darkens the desktop beside the frame.
// Each edge is where the colour jumps, so that a bar shaded from top to bottom is read whole.
int ReadFrame(const QImage& screen, int left, int top) {
    constexpr int Tolerance = 10;
    constexpr int Corner = 16;
    const int x = left + 60;
    const QRgb bar = screen.pixel(x, top - 3);
    int barTop = top - 3;
    while (barTop > 0 && Near(screen.pixel(x, barTop - 1), screen.pixel(x, barTop), Tolerance)) {
        --barTop;
    }
    // The bar's left edge on the rows that reach it: an icon may cover the others.
    int barLeft = x;
    for (int y = barTop; y < top - 1; ++y) {
        int edge = x;
        while (edge > 0 && Near(screen.pixel(edge - 1, y), screen.pixel(edge, y), Tolerance)) {
            --edge;
        }
        barLeft = std::min(barLeft, edge);
    }
    // Row by row from the top, the pixels at the left end that are not the bar's colour on that
    // row, until a row has none: what lies further down the edge (an icon) is not counted.
    int outside = 0;
    for (int dy = 0; dy < Corner; ++dy) {
        const QRgb row = screen.pixel(barLeft + Corner, barTop + dy);
        int inset = 0;
        while (inset < Corner &&
               !Near(screen.pixel(barLeft + inset, barTop + dy), row, Tolerance)) {
            ++inset;
        }
        if (inset == 0) {
            break;
        }
        outside += inset;
    }
    const int radius =
        static_cast<int>(std::lround(std::sqrt(outside / (1 - (std::numbers::pi / 4)))));
    const QRgb under = screen.pixel(x, top - 1);
    const bool separator =
        !Near(under, bar, Tolerance) && !Near(under, screen.pixel(x, top + 1), Tolerance);
    // The desktop well away from the window, and right beside its frame.
    const int middle = (barTop + top) / 2;
    const QRgb far = screen.pixel(std::max(0, barLeft - 60), middle + 100);
    const QRgb near = screen.pixel(std::max(0, barLeft - 3), middle + 100);
    const bool shadow = qGray(near) + 2 < qGray(far);
    std::printf("bar %d colour %06x corner %d separator %s shadow %s\n", top - barTop,
                bar & 0xFFFFFF, radius, separator ? "yes" : "no", shadow ? "yes" : "no");
    return 0;
}

// Whether "GAME OVER!" shows on the field: its box, filled white, and red text inside it.
int GameOver(const QImage& screen, const FieldPlace& field) {
    constexpr int BoxLeft = 11;
    constexpr int BoxTop = 160;
    constexpr int BoxWidth = 150;
    constexpr int BoxHeight = 28;
    int white = 0;
    int red = 0;
    for (int y = BoxTop; y < BoxTop + BoxHeight; ++y) {
        for (int x = BoxLeft; x < BoxLeft + BoxWidth; ++x) {
            const QRgb p = screen.pixel(field.X(x + 0.5), field.Y(y + 0.5)) & 0xFFFFFF;
            white += p == 0xFFFFFF ? 1 : 0;
            red += Near(p, 0xFF0000, 40) ? 1 : 0;
        }
    }
    // The text covers a fifth of its box or so, the white the rest.
    const int area = BoxWidth * BoxHeight;
    const bool shown = white > area / 2 && red > area / 20;
    std::printf("white %d red %d of %d: %s\n", white, red, area, shown ? "GAME OVER!" : "no");
    return shown ? 0 : 1;
}

int Usage() {
    std::fputs(
        "usage: zuka_probe grab FILE.png [LEFT TOP WIDTH HEIGHT]   (an X server's screen)\n"
        "       zuka_probe cells FILE.png LEFT TOP SCALE\n"
        "       zuka_probe stale BEFORE.png AFTER.png LEFT TOP SCALE FIRST_ROW MASK\n"
        "       zuka_probe find FILE.png PICTURE WIDTH HEIGHT   (prints where its top-left part "
        "is)\n"
        "       zuka_probe frame FILE.png LEFT TOP   (the frame above the inside at LEFT TOP)\n"
        "       zuka_probe gameover FILE.png LEFT TOP SCALE\n"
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
    if (mode == "find" && argc == 6) {
        return FindPicture(Load(argv[2]), Load(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    }
    if (mode == "frame" && argc == 5) {
        return ReadFrame(Load(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (mode == "gameover" && argc == 6) {
        return GameOver(Load(argv[2]), Place(argv + 3));
    }
    return Usage();
}
