// One owner for each handle the Windows API gives out: windows, device contexts, GDI objects and
// kernel objects, each freed by the call its kind needs.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace toolkit::win32 {

// Frees a handle of type Handle with the call Free.
template <class Handle, auto Free> struct Freeing {
    void operator()(Handle h) const { Free(h); }
};
template <class Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Freeing<Handle, Free>>;

using OwnedWindow = Owned<HWND, DestroyWindow>;
// A memory device context, made by CreateCompatibleDC.
using OwnedDc = Owned<HDC, DeleteDC>;
using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedHandle = Owned<HANDLE, CloseHandle>;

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
