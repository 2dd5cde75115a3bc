#include <algorithm>
#include <utility>

#include "toolkit/win32/dpi.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/text.h"

namespace toolkit {

namespace {

// A control of one of Windows' standard classes on `parent`'s window.
std::unique_ptr<TControl::Native> Child(const TForm& parent, const wchar_t* className, DWORD style,
                                        DWORD extendedStyle = 0) {
    auto native = std::make_unique<TControl::Native>();
    native->window.reset(
        CreateWindowExW(extendedStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                        parent.Platform().Handle(), nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!native->window) {
        throw Exception("a control of the window cannot be made");
    }
    return native;
}

} // namespace

TControl* ControlOf(HWND window) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): each window keeps its control as an integer.
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TControl::TControl(TForm& parent, std::unique_ptr<Native> native)
    : form_(parent), native_(std::move(native)) {
    if (const HWND window = native_->Handle()) {
        // The window finds the control of a notification through it.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(parent.Platform().font.get()),
                     TRUE);
    }
}

TControl::~TControl() = default;

void TControl::Place(const TRect& before) {
    const HWND window = native_->Handle();
    // A picture control is its window's painting: where it was and where it is now repaint.
    if (window == nullptr) {
        form_.Platform().Invalidate(before);
        form_.Platform().Invalidate(bounds_);
        return;
    }
    const int left = win32::ToScreen(Left());
    const int top = win32::ToScreen(Top());
    SetWindowPos(window, nullptr, left, top, win32::ToScreen(bounds_.Right) - left,
                 win32::ToScreen(bounds_.Bottom) - top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (visible_ ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// NOLINTNEXTLINE(readability-make-member-function-const): it moves the keyboard focus.
void TWinControl::SetFocus() {
    ::SetFocus(Platform().Handle());
}

void TWinControl::SetFont(const TFont& font) {
    Native& native = Platform();
    win32::OwnedFont made = FontAt(font, win32::ScreenDpi());
    SendMessageW(native.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(made.get()), TRUE);
    // The font it had is freed only once the control has let go of it.
    std::swap(native.font, made);
    native.fontColor = font.Color;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the control's window.
void TWinControl::SetText(const std::string& text) {
    SetWindowTextW(Platform().Handle(), win32::Wide(text).c_str());
}

TButton::TButton(TForm& parent)
    : TWinControl(parent, Child(parent, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP)) {
    parent.Adopt(this);
}

TEdit::TEdit(TForm& parent)
    : TWinControl(parent, Child(parent, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE)) {
    parent.Adopt(this);
}

TLabel::TLabel(TForm& parent)
    : TWinControl(parent, Child(parent, L"STATIC", SS_LEFT | SS_NOPREFIX)) {
    parent.Adopt(this);
}

void TLabel::FitText() {
    // The text measured in the label's font on the screen, in layout pixels rounded up, so that
    // none of it is cut off.
    const HWND window = Platform().Handle();
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    SIZE size{};
    {
        const win32::WindowDc dc(window);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_GETFONT gives the font as an integer.
        auto* const font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        const win32::Selection selected(dc.Dc(), font);
        GetTextExtentPoint32W(dc.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
    }
    const int dpi = win32::ScreenDpi();
    SetBounds(Left(), Top(), ((size.cx * 96) + dpi - 1) / dpi, ((size.cy * 96) + dpi - 1) / dpi);
}

TImage::TImage(TForm& parent) : TControl(parent, std::make_unique<Native>()) {
    picture_.Bitmap().Changes.OnChange = [this](const TRect& area) {
        Form().Platform().Invalidate({.Left = Left() + area.Left,
                                      .Top = Top() + area.Top,
                                      .Right = Left() + area.Right,
                                      .Bottom = Top() + area.Bottom});
    };
    parent.Adopt(this);
}

void TImage::Repaint() {
    Form().Platform().Invalidate(Bounds());
}

} // namespace toolkit
