// One owner for each handle the Windows API gives out: windows, device contexts, GDI objects and
// kernel objects, each freed by the call its kind needs.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace toolkit::win32 {

struct WindowFree {
    void operator()(HWND h) const { DestroyWindow(h); }
};
struct DcFree {
    void operator()(HDC h) const { DeleteDC(h); }
};
struct GdiObjectFree {
    void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
struct KernelObjectFree {
    void operator()(HANDLE h) const { CloseHandle(h); }
};

using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowFree>;
// A memory device context, made by CreateCompatibleDC.
using OwnedDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcFree>;
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectFree>;
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectFree>;
using OwnedBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectFree>;
using OwnedHandle = std::unique_ptr<void, KernelObjectFree>;

// Selects `object` into `dc` while it lives, and the one it replaced back after.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace toolkit::win32
