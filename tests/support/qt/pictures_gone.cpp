#include "support/qt/pictures_gone.h"

#include <QtGlobal>

// The resource macros declare the functions that rcc made for the "pictures" resource in the
// enclosing namespace, so they are called from the global one.
static void UnregisterPictures() {
    Q_CLEANUP_RESOURCE(pictures);
}

static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace zuka::test {

PicturesGone::PicturesGone() {
    UnregisterPictures();
}

PicturesGone::~PicturesGone() {
    RegisterPictures();
}

} // namespace zuka::test
