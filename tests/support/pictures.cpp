#include "support/pictures.h"

#include <QtGlobal>
#include <sstream>

#include "game/state.h"
#include "toolkit/graphics.h"
#include "toolkit/resources.h"

// The resource macros declare the functions that rcc made for the "pictures" resource in the
// enclosing namespace, so they are called from the global one.
static void UnregisterPictures() {
    Q_CLEANUP_RESOURCE(pictures);
}

static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace zuka::test {

QImage BackgroundTopLeft(const std::string& name) {
    toolkit::TResourceStream stream(name, "JPEG");
    toolkit::TJPEGImage jpeg;
    jpeg.LoadFromStream(stream);
    return jpeg.Image().copy(0, 0, FieldWidth, FieldHeight);
}

toolkit::TColor ColorAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return toolkit::RGB(qRed(p), qGreen(p), qBlue(p));
}

std::optional<std::string>
FirstDifference(const QImage& actual,
                const std::function<toolkit::TColor(int x, int y)>& expected) {
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const toolkit::TColor want = expected(x, y);
            const toolkit::TColor got = ColorAt(actual, x, y);
            if (want != got) {
                std::ostringstream os;
                os << "pixel (" << x << ", " << y << ") is 0x" << std::hex << got << ", wanted 0x"
                   << want;
                return os.str();
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        std::ostringstream os;
        os << "the picture is " << actual.width() << " x " << actual.height() << ", wanted "
           << expected.width() << " x " << expected.height();
        return os.str();
    }
    return FirstDifference(actual, [&expected](int x, int y) { return ColorAt(expected, x, y); });
}

PicturesGone::PicturesGone() {
    UnregisterPictures();
}

PicturesGone::~PicturesGone() {
    RegisterPictures();
}

} // namespace zuka::test
