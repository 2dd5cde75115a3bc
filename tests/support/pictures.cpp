/*
 * Decodes a background from the resources and compares pictures pixel by pixel. Both comparisons
 * end in the same scan: the one for two pictures checks the sizes, then passes a lookup into the
 * expected picture.
 */
#include "support/pictures.h"

#include <sstream>

#include "game/state.h"
#include "support/shown.h"
#include "toolkit/graphics.h"
#include "toolkit/resources.h"

namespace zuka::test {

TShot BackgroundTopLeft(const std::string& name) {
    const toolkit::TResourceStream stream(name, "JPEG");
    toolkit::TJPEGImage jpeg;
    jpeg.LoadFromStream(stream);
    return PictureOf(jpeg).Part({.Width = FieldWidth, .Height = FieldHeight});
}

std::optional<std::string>
FirstDifference(const TShot& actual, const std::function<toolkit::TColor(int x, int y)>& expected) {
    // A picture that could not be read at all would otherwise agree with anything.
    if (actual.Empty()) {
        return "the picture is empty";
    }
    // Rows are scanned from the top and each from the left, so the pixel reported is the topmost
    // one that differs.
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            const toolkit::TColor want = expected(x, y);
            const toolkit::TColor got = actual.At(x, y);
            if (want != got) {
                std::ostringstream os;
                // std::hex comes after the coordinates, which therefore stay decimal while the
                // colours are printed in hexadecimal.
                os << "pixel (" << x << ", " << y << ") is 0x" << std::hex << got << ", wanted 0x"
                   << want;
                return os.str();
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> FirstDifference(const TShot& actual, const TShot& expected) {
    // Equal sizes keep the lookup below inside `expected`. Two empty pictures pass this check and
    // are then reported as empty.
    if (actual.Width != expected.Width || actual.Height != expected.Height) {
        std::ostringstream os;
        os << "the picture is " << actual.Width << " x " << actual.Height << ", wanted "
           << expected.Width << " x " << expected.Height;
        return os.str();
    }
    return FirstDifference(actual, [&expected](int x, int y) { return expected.At(x, y); });
}

} // namespace zuka::test
