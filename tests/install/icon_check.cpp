// Fails unless every desktop icon shows the picture of the icon built into the program: exactly,
// each of its pixels enlarged to a whole-number square, at a size that a whole number reaches;
// drawn afresh at any other size, with the same inks in each quarter and black corners. Qt
// decodes both files, so a fault in the PNG encoder shows up here as well as a drift between
// the pictures.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QString>
#include <cstdio>
#include <set>

namespace {

QImage load(const char* path) {
    QImageReader reader(QString::fromLocal8Bit(path));
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read: %s\n", path, qPrintable(reader.errorString()));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The colours of one quarter of a square picture, quarters numbered row by row.
std::set<QRgb> QuarterColours(const QImage& image, int quarter) {
    const int half = image.width() / 2;
    std::set<QRgb> colours;
    for (int y = quarter / 2 * half; y < (quarter / 2 + 1) * half; ++y) {
        for (int x = quarter % 2 * half; x < (quarter % 2 + 1) * half; ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

bool drawnAlike(const QImage& reference, const QImage& icon, const char* path) {
    const QRgb black = qRgb(0, 0, 0);
    const int last = icon.width() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        if (icon.pixel(corner) != black) {
            std::fprintf(stderr, "%s: corner (%d, %d) is not black\n", path, corner.x(),
                         corner.y());
            return false;
        }
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (QuarterColours(icon, quarter) != QuarterColours(reference, quarter)) {
            std::fprintf(stderr, "%s: quarter %d has other inks than the program's icon\n", path,
                         quarter + 1);
            return false;
        }
    }
    return true;
}

bool matches(const QImage& reference, const QImage& icon, const char* path) {
    if (icon.width() != icon.height() || icon.width() < reference.width() ||
        icon.width() % 2 != 0) {
        std::fprintf(stderr, "%s: %d x %d is no icon size for a %d x %d picture\n", path,
                     icon.width(), icon.height(), reference.width(), reference.height());
        return false;
    }
    if (icon.width() % reference.width() != 0) {
        return drawnAlike(reference, icon, path);
    }
    const int factor = icon.width() / reference.width();
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb want = reference.pixel(x / factor, y / factor);
            const QRgb got = icon.pixel(x, y);
            if (got != want) {
                std::fprintf(stderr, "%s: pixel (%d, %d) is #%08x, the program's icon has #%08x\n",
                             path, x, y, got, want);
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The image format plugins, the .ico one among them, are found through the application.
    QCoreApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: zuka_icon_check PROGRAM_ICON.ico DESKTOP_ICON.png...\n");
        return 2;
    }
    const QImage reference = load(argv[1]);
    if (reference.isNull()) {
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QImage icon = load(argv[i]);
        if (icon.isNull() || !matches(reference, icon, argv[i])) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
