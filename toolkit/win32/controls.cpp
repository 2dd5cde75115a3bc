#include "toolkit/win32/controls.h"

#include <algorithm>

#include "toolkit/win32/application.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/text.h"

namespace toolkit {

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect before = bounds_;
    bounds_ = {.Left = left, .Top = top, .Right = left + width, .Bottom = top + height};
    Place(before);
}

void TControl::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        Place(bounds_);
    }
}

TWinControl::TWinControl(TForm& parent, const wchar_t* className, DWORD style, DWORD extendedStyle)
    : TControl(parent) {
    window_.reset(CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0,
                                  0, 0, 0, parent.Handle(), nullptr, GetModuleHandleW(nullptr),
                                  nullptr));
    if (!window_) {
        throw Exception("a control of the window cannot be made");
    }
    // The window finds the control of a notification through it.
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The form's font until the control is given one, called by name: while the control is
    // being made, no override can run.
    TWinControl::TakeFont(parent.Font(), parent.FontColor());
}

void TWinControl::SetFont(const TFont& font) {
    font_ = FontAt(font, win32::ScreenDpi());
    ownFont_ = true;
    textColor_ = font.Color;
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void TWinControl::TakeFont(HFONT font, TColor color) {
    if (!ownFont_) {
        textColor_ = color;
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

void TWinControl::Place(const TRect& /*before*/) {
    SetWindowPos(Handle(), nullptr, win32::ToScreen(Left()), win32::ToScreen(Top()),
                 win32::ToScreen(Bounds().Right) - win32::ToScreen(Left()),
                 win32::ToScreen(Bounds().Bottom) - win32::ToScreen(Top()),
                 SWP_NOZORDER | SWP_NOACTIVATE | (Visible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the control's window.
void TWinControl::SetText(const std::string& text) {
    SetWindowTextW(Handle(), win32::Wide(text).c_str());
}

TButton::TButton(TForm& parent) : TWinControl(parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP) {
    parent.Adopt(this);
}

void TButton::Notified(WORD code) {
    if (code == BN_CLICKED && OnClick) {
        CallGuarded([this] { OnClick(this); });
    }
}

TEdit::TEdit(TForm& parent)
    : TWinControl(parent, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE) {
    parent.Adopt(this);
}

TLabel::TLabel(TForm& parent) : TWinControl(parent, L"STATIC", SS_LEFT | SS_NOPREFIX) {
    parent.Adopt(this);
}

void TLabel::SetCaption(const std::string& caption) {
    SetText(caption);
    // The text measured in the label's font on the screen, in layout pixels rounded up, so that
    // none of it is cut off.
    const HDC dc = GetDC(Handle());
    SIZE size{};
    {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_GETFONT gives the font as an integer.
        auto* const font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
        const win32::Selection selected(dc, font);
        const std::wstring wide = win32::Wide(caption);
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    }
    ReleaseDC(Handle(), dc);
    const int dpi = win32::ScreenDpi();
    SetBounds(Left(), Top(), ((size.cx * 96) + dpi - 1) / dpi, ((size.cy * 96) + dpi - 1) / dpi);
}

TImage::TImage(TForm& parent) : TControl(parent) {
    picture_.Bitmap().Changes.OnChange = [this](const TRect& area) {
        Form().Invalidate({.Left = Left() + area.Left,
                           .Top = Top() + area.Top,
                           .Right = Left() + area.Right,
                           .Bottom = Top() + area.Bottom});
    };
    parent.Adopt(this);
}

TCanvas& TImage::Canvas() {
    TBitmap& bitmap = picture_.Bitmap();
    if (bitmap.Empty()) {
        bitmap.SetSize(Width(), Height());
    }
    return bitmap.Canvas();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Place(Bounds());
}

void TImage::Paint(HDC dc) {
    TBitmap& bitmap = picture_.Bitmap();
    bitmap.Changes.Shown();
    if (!Visible() || bitmap.Empty()) {
        return;
    }
    // The picture at its natural size from the control's top-left, cut at the control's edges,
    // in the screen's pixels: at 200 % each pixel shows as two by two.
    const int shownWidth = std::min(bitmap.Width(), Width());
    const int shownHeight = std::min(bitmap.Height(), Height());
    const int left = win32::ToScreen(Left());
    const int top = win32::ToScreen(Top());
    const int width = win32::ToScreen(Left() + shownWidth) - left;
    const int height = win32::ToScreen(Top() + shownHeight) - top;
    if (transparent_) {
        TransparentBlt(dc, left, top, width, height, bitmap.Dc(), 0, 0, shownWidth, shownHeight,
                       RGB(0, 0, 0));
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, left, top, width, height, bitmap.Dc(), 0, 0, shownWidth, shownHeight,
                   SRCCOPY);
    }
}

void TImage::Place(const TRect& before) {
    Form().Invalidate(before);
    Form().Invalidate(Bounds());
}

} // namespace toolkit
