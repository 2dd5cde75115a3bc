// The window's icon on Windows, as its frame and the task bar take it from the window.
#include "support/shown.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/owned.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {

TShot IconOf(const toolkit::TForm& form, toolkit::TColor ground) {
    const HWND window = form.Platform().Handle();
    // The window's own icon where one is set, else its class's, as the frame looks it up.
    // NOLINTNEXTLINE(performance-no-int-to-ptr): both give the icon as an integer.
    auto* icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    if (icon == nullptr) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
    }
    if (icon == nullptr) {
        return {};
    }
    // Drawn on a bitmap of the toolkit's, as the frame draws it on its own.
    constexpr int Size = 32;
    toolkit::TBitmap drawn;
    drawn.SetSize(Size, Size);
    const HDC dc = drawn.Platform().dc.get();
    const toolkit::win32::OwnedBrush brush(CreateSolidBrush(static_cast<COLORREF>(ground)));
    const RECT all{0, 0, Size, Size};
    FillRect(dc, &all, brush.get());
    DrawIconEx(dc, 0, 0, icon, Size, Size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    return PictureOf(drawn);
}

} // namespace zuka::test
