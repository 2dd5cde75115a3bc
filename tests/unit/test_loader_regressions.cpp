// Pictures that once made a loader fail (found by fuzzing them, see fuzz/), kept so that the
// fault cannot come back, beside the ordinary pictures that the fix must still load.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/exception.h"
#include "toolkit/jpeg_image.h"
#include "toolkit/stream.h"

namespace {

std::vector<std::byte> DataFile(const std::string& name) {
    QFile file(QString::fromStdString(std::string(ZUKA_TEST_DATA) + "/" + name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read test data " << name;
        return {};
    }
    const QByteArray data = file.readAll();
    const auto* first = reinterpret_cast<const std::byte*>(data.constData());
    return {first, first + data.size()};
}

// Catches the decoder working for tens of seconds on 9 KB: 704 scans of an 8000 x 8000 picture,
// which each pass over the whole of it (fuzz_jpeg timed out on it).
TEST(LoaderRegressions, JpegOfTooManyScansIsRefusedByName) {
    toolkit::TMemoryStream stream(DataFile("jpeg/many-scans.jpg"), "JPEG resource SCANS");
    toolkit::TJPEGImage picture;
    try {
        picture.LoadFromStream(stream);
        ADD_FAILURE() << "a picture of 704 scans loaded";
    } catch (const toolkit::EInvalidGraphic& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("JPEG resource SCANS"), std::string::npos) << message;
        EXPECT_NE(message.find("scans"), std::string::npos) << message;
    }
}

// Catches a scan limit so tight that an ordinary progressive picture (ten scans) is refused.
TEST(LoaderRegressions, ProgressiveJpegStillLoads) {
    toolkit::TMemoryStream stream(DataFile("jpeg/progressive-48.jpg"), "JPEG resource PROGRESSIVE");
    toolkit::TJPEGImage picture;
    picture.LoadFromStream(stream);
    EXPECT_EQ(picture.Width(), 48);
    EXPECT_EQ(picture.Height(), 48);
}

} // namespace
