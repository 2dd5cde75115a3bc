// One owner for each handle the Windows API gives out: windows, device contexts, GDI objects,
// paint buffers and kernel objects, each freed by the call its kind needs.
#pragma once

#include <memory>
#include <type_traits>

#include "toolkit/types.h"
#include "toolkit/win32/windows.h"

namespace toolkit::win32 {

// Frees a handle of type Handle with the call Free.
template <class Handle, auto Free> struct Freeing {
    void operator()(Handle h) const { Free(h); }
};
template <class Handle, auto Free>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Freeing<Handle, Free>>;

// A window still sends messages while DestroyWindow takes it down (an edit box losing the focus,
// a label asking for its colour); its user data cleared first, they no longer lead to the
// half-destroyed object it belonged to.
inline BOOL DestroyDetached(HWND window) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DestroyWindow(window);
}
// The buffer's picture goes onto its target as it is freed.
inline HRESULT EndPainting(HPAINTBUFFER buffer) {
    return EndBufferedPaint(buffer, TRUE);
}

using OwnedWindow = Owned<HWND, DestroyDetached>;
// A memory device context, made by CreateCompatibleDC.
using OwnedDc = Owned<HDC, DeleteDC>;
using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedHandle = Owned<HANDLE, CloseHandle>;
using OwnedPaintBuffer = Owned<HPAINTBUFFER, EndPainting>;

// The device context of a window's client area, or of the screen for none, given back when done.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {
        if (dc_ == nullptr) {
            throw Exception("no device context can be had to draw or measure with");
        }
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() { ReleaseDC(window_, dc_); }
    [[nodiscard]] HDC Dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A window's WM_PAINT: the area to paint, validated once the painting ends.
class Painting {
public:
    explicit Painting(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting() { EndPaint(window_, &paint_); }
    [[nodiscard]] HDC Dc() const { return dc_; }
    [[nodiscard]] const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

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
