// Takes the pictures out of Qt's resource system for a while, so that a test sees every picture
// load fail as it does when a resource cannot be found.
#pragma once

namespace zuka::test {

// While one lives the pictures are gone; they come back when it dies.
class PicturesGone {
public:
    PicturesGone();
    PicturesGone(const PicturesGone&) = delete;
    PicturesGone& operator=(const PicturesGone&) = delete;
    ~PicturesGone();
};

} // namespace zuka::test
