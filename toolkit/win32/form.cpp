#include "toolkit/win32/form.h"

#include <uxtheme.h>

#include <algorithm>

#include "toolkit/win32/application.h"
#include "toolkit/win32/controls.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/text.h"

namespace toolkit {

namespace {

constexpr const wchar_t* FormClass = L"ZukaForm";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

ATOM RegisterFormClass() {
    const HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Explorer shows the icon group of the executable; the frame and the taskbar show the class's.
    windowClass.hIcon = LoadIconW(module, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(module, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.lpszClassName = FormClass;
    const ATOM atom = RegisterClassExW(&windowClass);
    if (atom == 0) {
        throw Exception("the window class cannot be registered");
    }
    return atom;
}

ATOM FormAtom() {
    static const ATOM atom = RegisterFormClass();
    return atom;
}

// The form a window of the program belongs to, or nullptr.
TForm* FormOf(HWND window) {
    const HWND top = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    if (top == nullptr || GetClassLongPtrW(top, GCW_ATOM) != FormAtom()) {
        return nullptr;
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the window keeps its form as an integer.
    return reinterpret_cast<TForm*>(GetWindowLongPtrW(top, GWLP_USERDATA));
}

TShiftState HeldModifiers() {
    // The high bit of a key's state is set while it is down.
    const auto down = [](int key) {
        return (GetKeyState(key) & 0x8000) != 0;
    };
    return {.Shift = down(VK_SHIFT), .Ctrl = down(VK_CONTROL), .Alt = down(VK_MENU)};
}

} // namespace

TForm::TForm() {
    // The window procedure is set once the window knows its form, so that every message it
    // handles finds the form.
    window_.reset(CreateWindowExW(0, MAKEINTATOM(FormAtom()), L"", FormStyle, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_) {
        throw Exception("the window cannot be made");
    }
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TForm::WindowProc));
    SetColor(clBtnFace);
    SetFont(TFont{});
}

TForm::~TForm() {
    controls_.clear();
    SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::SetCaption(const std::string& caption) {
    SetWindowTextW(Handle(), win32::Wide(caption).c_str());
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::SetPosition(int left, int top) {
    SetWindowPos(Handle(), nullptr, win32::ToScreen(left), win32::ToScreen(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::SetClientSize(int width, int height) {
    RECT frame{0, 0, win32::ToScreen(width), win32::ToScreen(height)};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    background_.reset(CreateSolidBrush(static_cast<COLORREF>(color)));
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TForm::SetFont(const TFont& font) {
    font_ = FontAt(font, win32::ScreenDpi());
    fontColor_ = font.Color;
    for (const auto& control : controls_) {
        control->TakeFont(font_.get(), fontColor_);
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::Show() {
    if (IsWindowVisible(Handle()) != FALSE) {
        return;
    }
    ShowWindow(Handle(), SW_SHOW);
    // As a dialog does on opening, unless a control has been given the focus already.
    const HWND focus = GetFocus();
    if (focus == nullptr || IsChild(Handle(), focus) == FALSE) {
        if (const HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE)) {
            ::SetFocus(first);
        }
    }
}

void TForm::Adopt(TControl* control) {
    controls_.emplace_back(control);
}

void TForm::Invalidate(const TRect& area) const {
    // A hidden window is painted whole when it shows; asking Windows costs a call into it.
    if (IsWindowVisible(Handle()) == FALSE) {
        return;
    }
    const RECT screen{win32::ToScreen(area.Left), win32::ToScreen(area.Top),
                      win32::ToScreen(area.Right), win32::ToScreen(area.Bottom)};
    InvalidateRect(Handle(), &screen, FALSE);
}

bool TForm::PreviewMessage(const MSG& message) {
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    TForm* form = down || up ? FormOf(message.hwnd) : nullptr;
    if (form == nullptr) {
        return false;
    }
    if (form->KeyPreview || message.hwnd == form->Handle()) {
        const TKeyEvent& handler = down ? form->OnKeyDown : form->OnKeyUp;
        Word key = static_cast<Word>(message.wParam);
        const TShiftState shift = HeldModifiers();
        if (handler) {
            CallGuarded([&] { handler(form, key, shift); });
        }
    }
    // Windows moves the focus between tab stops only in dialogs; a window does it itself.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        const HWND focus = GetFocus();
        const HWND from = focus != form->Handle() ? focus : nullptr;
        if (const HWND next = GetNextDlgTabItem(form->Handle(), from, back ? TRUE : FALSE)) {
            ::SetFocus(next);
        }
        return true;
    }
    return false;
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the window keeps its form as an integer.
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form->Receive(message, w, l);
}

LRESULT TForm::Receive(UINT message, WPARAM w, LPARAM l) {
    // The messages carry handles in their integer parameters, and each window keeps its
    // control as an integer.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    switch (message) {
    case WM_COMMAND:
        if (l != 0) {
            auto* control = reinterpret_cast<TWinControl*>(
                GetWindowLongPtrW(reinterpret_cast<HWND>(l), GWLP_USERDATA));
            if (control != nullptr) {
                control->Notified(HIWORD(w));
            }
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Labels lie on the window's own colour, in their font's colour.
        auto* const dc = reinterpret_cast<HDC>(w);
        auto* control = reinterpret_cast<TWinControl*>(
            GetWindowLongPtrW(reinterpret_cast<HWND>(l), GWLP_USERDATA));
        SetTextColor(dc,
                     static_cast<COLORREF>(control != nullptr ? control->TextColor() : fontColor_));
        SetBkColor(dc, static_cast<COLORREF>(color_));
        return reinterpret_cast<LRESULT>(background_.get());
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_.get());
    case WM_ERASEBKGND:
        // WM_PAINT fills the background with the pictures, in one go, so nothing flickers.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Handle(), &paint);
        PaintControls(dc, paint.rcPaint);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            focused_ = GetFocus();
            break;
        }
        // Windows would give the focus to the window itself; it stays with a control of it, or
        // goes back to the one that had it, as in a dialog.
        if (const HWND now = GetFocus(); now != nullptr && IsChild(Handle(), now) != FALSE) {
            return 0;
        }
        if (focused_ != nullptr && IsChild(Handle(), focused_) != FALSE) {
            ::SetFocus(focused_);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The window lives as long as its form; closing the main window ends the message loop.
        ShowWindow(Handle(), SW_HIDE);
        if (Application != nullptr && Application->MainForm() == this) {
            PostQuitMessage(0);
        }
        return 0;
    default:
        break;
    }
    // NOLINTEND(performance-no-int-to-ptr)
    return DefWindowProcW(Handle(), message, w, l);
}

void TForm::PaintControls(HDC dc, const RECT& area) const {
    // Painted off the screen and copied in one piece, so that a sprite never shows half drawn.
    HDC buffer = nullptr;
    const HPAINTBUFFER painting =
        BeginBufferedPaint(dc, &area, BPBF_COMPATIBLEBITMAP, nullptr, &buffer);
    if (painting == nullptr) {
        return;
    }
    FillRect(buffer, &area, background_.get());
    for (const auto& control : controls_) {
        control->Paint(buffer);
    }
    EndBufferedPaint(painting, TRUE);
}

} // namespace toolkit
