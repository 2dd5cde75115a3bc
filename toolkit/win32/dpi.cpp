#include "toolkit/win32/dpi.h"

#include <windows.h>

namespace toolkit::win32 {

int ScreenDpi() {
    // The manifest declares the program aware of the system's resolution, which is then fixed
    // for the run: a screen's device context reports it.
    static const int dpi = [] {
        const HDC screen = GetDC(nullptr);
        const int perInch = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return perInch > 0 ? perInch : 96;
    }();
    return dpi;
}

int ToScreen(int layoutPixels) {
    return MulDiv(layoutPixels, ScreenDpi(), 96);
}

} // namespace toolkit::win32
