// The window's icon on Windows, as its frame and the task bar take it from the window.
#include <cstdint>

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
    constexpr int Size = 32;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = Size;
    info.bmiHeader.biHeight = -Size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const toolkit::win32::OwnedBitmap dib(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const toolkit::win32::OwnedDc dc(CreateCompatibleDC(nullptr));
    if (!dib || !dc) {
        return {};
    }
    const toolkit::win32::Selection selected(dc.get(), dib.get());
    const toolkit::win32::OwnedBrush brush(CreateSolidBrush(static_cast<COLORREF>(ground)));
    const RECT all{0, 0, Size, Size};
    FillRect(dc.get(), &all, brush.get());
    DrawIconEx(dc.get(), 0, 0, icon, Size, Size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(bits);
    TShot shot(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const std::uint32_t w = words[(y * Size) + x];
            shot.Set(x, y,
                     static_cast<toolkit::TColor>(toolkit::TPixelWords::Swapped(w) & 0xFFFFFFU));
        }
    }
    return shot;
}

} // namespace zuka::test
