// Fails unless every desktop icon shows exactly the picture of the icon built into the program,
// each of its pixels enlarged to a whole-number square. Qt decodes both files, so a fault in
// the PNG encoder shows up here as well as a drift between the two pictures.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>

namespace {

QImage load(const char* path) {
    QImageReader reader(QString::fromLocal8Bit(path));
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read: %s\n", path, qPrintable(reader.errorString()));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool matches(const QImage& reference, const QImage& icon, const char* path) {
    if (icon.width() != icon.height() || icon.width() % reference.width() != 0 ||
        icon.height() % reference.height() != 0) {
        std::fprintf(stderr, "%s: %d x %d is not a whole-number enlargement of %d x %d\n", path,
                     icon.width(), icon.height(), reference.width(), reference.height());
        return false;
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
