// Pictures that once made a loader fail (found by fuzzing them, see fuzz/), kept so that the
// fault cannot come back, beside the ordinary pictures that the fix must still load.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/jpeg.h"
#include "toolkit/types.h"

namespace {

std::vector<std::uint8_t> DataFile(const std::string& name) {
    std::ifstream file(std::string(ZUKA_TEST_DATA) + "/" + name, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "cannot read test data " << name;
        return {};
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Catches the decoder working for tens of seconds on 9 KB: 704 scans of an 8000 x 8000 picture,
// which each pass over the whole of it (fuzz_jpeg timed out on it).
TEST(LoaderRegressions, JpegOfTooManyScansIsRefusedByName) {
    try {
        const toolkit::TDecodedPicture picture =
            toolkit::DecodeJpeg(DataFile("jpeg/many-scans.jpg"), "SCANS");
        ADD_FAILURE() << "a picture of 704 scans decoded to " << picture.Width << " x "
                      << picture.Height;
    } catch (const toolkit::Exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("JPEG picture SCANS"), std::string::npos) << message;
        EXPECT_NE(message.find("more than 32 scans"), std::string::npos) << message;
    }
}

// Catches a scan limit so tight that an ordinary progressive picture (ten scans) is refused.
TEST(LoaderRegressions, ProgressiveJpegStillLoads) {
    const toolkit::TDecodedPicture picture =
        toolkit::DecodeJpeg(DataFile("jpeg/progressive-48.jpg"), "PROGRESSIVE");
    EXPECT_EQ(picture.Width, 48);
    EXPECT_EQ(picture.Height, 48);
}

} // namespace
