// The pictures a test compares the screen with, decoded afresh from the executable's resources.
#pragma once

#include <QImage>
#include <string>

namespace zuka::test {

// The top-left 210 x 360 pixels of background `name`: the part the field shows.
QImage BackgroundTopLeft(const std::string& name);

} // namespace zuka::test
