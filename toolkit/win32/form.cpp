#include <algorithm>
#include <utility>

#include "toolkit/win32/dpi.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/text.h"

namespace toolkit {

namespace {

constexpr const wchar_t* FormClass = L"ZukaForm";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The window timer that serves the program's timers while Windows runs a loop of its own.
constexpr UINT_PTR ModalLoopTimer = 1;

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

// The part of the form a window of the program belongs to, or nullptr.
TForm::Native* FormOf(HWND window) {
    const HWND top = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    if (top == nullptr || GetClassLongPtrW(top, GCW_ATOM) != FormAtom()) {
        return nullptr;
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the window keeps its form as an integer.
    return reinterpret_cast<TForm::Native*>(GetWindowLongPtrW(top, GWLP_USERDATA));
}

TShiftState HeldModifiers() {
    // The high bit of a key's state is set while it is down.
    const auto down = [](int key) {
        return (GetKeyState(key) & 0x8000) != 0;
    };
    return {.Shift = down(VK_SHIFT), .Ctrl = down(VK_CONTROL), .Alt = down(VK_MENU)};
}

// The picture at its natural size from the control's top-left, cut at the control's edges, in
// the screen's pixels: at 200 % each pixel shows as two by two.
void PaintImage(HDC dc, TImage& image) {
    TBitmap& bitmap = image.Picture().Bitmap();
    bitmap.Changes.Shown();
    if (!image.Visible() || bitmap.Empty()) {
        return;
    }
    const int shownWidth = std::min(bitmap.Width(), image.Width());
    const int shownHeight = std::min(bitmap.Height(), image.Height());
    const int left = win32::ToScreen(image.Left());
    const int top = win32::ToScreen(image.Top());
    const int width = win32::ToScreen(image.Left() + shownWidth) - left;
    const int height = win32::ToScreen(image.Top() + shownHeight) - top;
    const HDC picture = bitmap.Platform().dc.get();
    if (image.Transparent()) {
        TransparentBlt(dc, left, top, width, height, picture, 0, 0, shownWidth, shownHeight,
                       static_cast<UINT>(clBlack));
    } else {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, left, top, width, height, picture, 0, 0, shownWidth, shownHeight, SRCCOPY);
    }
}

} // namespace

TColor ShownColor(TColor color) {
    return IsSystemColor(color) ? static_cast<TColor>(GetSysColor(SystemColorIndex(color))) : color;
}

TForm::Native::Native(TForm& owner) : form(owner) {
    // The window procedure is set once the window knows its form, so that every message it
    // handles finds the form.
    window.reset(CreateWindowExW(0, MAKEINTATOM(FormAtom()), L"", FormStyle, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr));
    if (!window) {
        throw Exception("the window cannot be made");
    }
    SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Native::WindowProc));
}

TForm::TForm() : native_(std::make_unique<Native>(*this)) {
    SetColor(color_);
    SetFont(font_);
}

TForm::~TForm() {
    // The controls go first, while the colour and the font that their last messages ask the
    // window for are still there.
    controls_.clear();
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::SetCaption(const std::string& caption) {
    SetWindowTextW(native_->Handle(), win32::Wide(caption).c_str());
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::SetPosition(int left, int top) {
    SetWindowPos(native_->Handle(), nullptr, win32::ToScreen(left), win32::ToScreen(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::SetClientSize(int width, int height) {
    RECT frame{0, 0, win32::ToScreen(width), win32::ToScreen(height)};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    SetWindowPos(native_->Handle(), nullptr, 0, 0, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    native_->background.reset(CreateSolidBrush(static_cast<COLORREF>(ShownColor(color))));
    // The labels lie on the colour too.
    RedrawWindow(native_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    win32::OwnedFont made = FontAt(font, win32::ScreenDpi());
    for (const auto& control : controls_) {
        const TControl::Native& native = control->Platform();
        if (native.Handle() != nullptr && !native.font) {
            SendMessageW(native.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(made.get()), TRUE);
        }
    }
    // The font the controls had is freed only once they have let go of it.
    std::swap(native_->font, made);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window.
void TForm::Show() {
    const HWND window = native_->Handle();
    if (IsWindowVisible(window) != FALSE) {
        return;
    }
    // Inside the work area of its screen, where the design position at the screen's scale may
    // lie partly off it or under the taskbar; at its top-left where the window is larger.
    RECT frame{};
    MONITORINFO screen{sizeof(MONITORINFO), {}, {}, 0};
    if (GetWindowRect(window, &frame) == FALSE ||
        GetMonitorInfoW(MonitorFromPoint({frame.left, frame.top}, MONITOR_DEFAULTTONEAREST),
                        &screen) == FALSE) {
        throw Exception("the screen that the window opens on cannot be found");
    }
    const RECT& work = screen.rcWork;
    SetWindowPos(window, nullptr,
                 std::max(work.left, std::min(frame.left, work.right - (frame.right - frame.left))),
                 std::max(work.top, std::min(frame.top, work.bottom - (frame.bottom - frame.top))),
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOW);
    // As a dialog does on opening, unless a control has been given the focus already.
    const HWND focus = GetFocus();
    if (focus == nullptr || IsChild(window, focus) == FALSE) {
        if (const HWND first = GetNextDlgTabItem(window, nullptr, FALSE)) {
            ::SetFocus(first);
        }
    }
}

void TForm::Native::Invalidate(const TRect& area) const {
    // A hidden window is painted whole when it shows; asking Windows costs a call into it.
    if (IsWindowVisible(Handle()) == FALSE) {
        return;
    }
    const RECT screen{win32::ToScreen(area.Left), win32::ToScreen(area.Top),
                      win32::ToScreen(area.Right), win32::ToScreen(area.Bottom)};
    InvalidateRect(Handle(), &screen, FALSE);
}

bool TForm::Native::PreviewMessage(const MSG& message) {
    const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    Native* native = down || up ? FormOf(message.hwnd) : nullptr;
    if (native == nullptr) {
        return false;
    }
    native->form.KeyEvent(down, static_cast<Word>(message.wParam), HeldModifiers(),
                          message.hwnd == native->Handle());
    // Windows moves the focus between tab stops only in dialogs; a window does it itself.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
        const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        const HWND focus = GetFocus();
        const HWND from = focus != native->Handle() ? focus : nullptr;
        if (const HWND next = GetNextDlgTabItem(native->Handle(), from, back ? TRUE : FALSE)) {
            ::SetFocus(next);
        }
        return true;
    }
    return false;
}

void TForm::Native::Dispatch(const MSG& message) {
    // A control's own menu (an edit box's, on a right click, the menu key or Shift+F10) runs its
    // loop inside the message that opens it and tells no other window of it, not even itself
    // under Wine; so the window it lies on is told around that message, and play goes on.
    const UINT kind = message.message;
    const bool opens =
        kind == WM_RBUTTONUP || kind == WM_KEYUP || kind == WM_SYSKEYUP || kind == WM_CONTEXTMENU;
    const Native* native = opens ? FormOf(message.hwnd) : nullptr;
    const HWND window =
        native != nullptr && native->Handle() != message.hwnd ? native->Handle() : nullptr;
    if (window != nullptr) {
        SendMessageW(window, WM_ENTERMENULOOP, TRUE, 0);
    }
    DispatchMessageW(&message);
    if (window != nullptr) {
        SendMessageW(window, WM_EXITMENULOOP, TRUE, 0);
    }
}

LRESULT CALLBACK TForm::Native::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the window keeps its form as an integer.
    auto* native = reinterpret_cast<Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return native != nullptr ? native->Receive(message, w, l)
                             : DefWindowProcW(window, message, w, l);
}

LRESULT TForm::Native::Receive(UINT message, WPARAM w, LPARAM l) {
    // The messages carry handles in their integer parameters.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    switch (message) {
    case WM_COMMAND:
        if (l != 0 && HIWORD(w) == BN_CLICKED) {
            if (auto* button = dynamic_cast<TButton*>(ControlOf(reinterpret_cast<HWND>(l)))) {
                button->Click();
            }
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Labels lie on the window's own colour, in their font's colour.
        auto* const dc = reinterpret_cast<HDC>(w);
        const TControl* control = ControlOf(reinterpret_cast<HWND>(l));
        SetTextColor(dc, static_cast<COLORREF>(ShownColor(control != nullptr
                                                              ? control->Platform().TextColor(form)
                                                              : form.Font().Color)));
        SetBkColor(dc, static_cast<COLORREF>(ShownColor(form.Color())));
        return reinterpret_cast<LRESULT>(background.get());
    }
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font.get());
    case WM_ERASEBKGND:
        // WM_PAINT fills the background with the pictures, in one go, so nothing flickers.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            focused = GetFocus();
            break;
        }
        // Windows would give the focus to the window itself; it stays with a control of it, or
        // goes back to the one that had it, as in a dialog.
        if (const HWND now = GetFocus(); now != nullptr && IsChild(Handle(), now) != FALSE) {
            return 0;
        }
        if (focused != nullptr && IsChild(Handle(), focused) != FALSE) {
            ::SetFocus(focused);
            return 0;
        }
        break;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        // While the window is moved or sized, and while a menu of it or of a control is open,
        // Windows runs a loop of its own, which waits on none of the program's timers but
        // dispatches window timers. So a window timer runs through those loops, and each of its
        // messages serves the program's timers until the next message comes: a window timer's
        // own ticks come no oftener than every 10 ms, on the 15.6 ms clock tick, and play would
        // go at half speed.
        CallGuarded([this] {
            if (SetTimer(Handle(), ModalLoopTimer, USER_TIMER_MINIMUM, nullptr) == 0) {
                throw Exception("play cannot go on while a menu is open or the window is moved");
            }
        });
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(Handle(), ModalLoopTimer);
        break;
    case WM_TIMER:
        if (w == ModalLoopTimer && Application != nullptr) {
            CallGuarded([] { Application->Platform().ServeTimersUntilMessage(); });
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        // A lone Alt or F10 asks for the menu bar's loop (a key menu without a character), in
        // which the next arrow key would open the window's menu rather than move the pair. The
        // window has no menu bar; Alt with Space still opens the window's menu.
        if ((w & 0xFFF0) == SC_KEYMENU && l == 0) {
            return 0;
        }
        break;
    case WM_SYSCOLORCHANGE:
        // The window's colour made again from the system's new colours.
        form.SetColor(form.Color());
        break;
    case WM_CLOSE:
        // The window lives as long as its form; closing the main window ends the message loop.
        ShowWindow(Handle(), SW_HIDE);
        if (Application != nullptr && Application->MainForm() == &form) {
            PostQuitMessage(0);
        }
        return 0;
    default:
        break;
    }
    // NOLINTEND(performance-no-int-to-ptr)
    return DefWindowProcW(Handle(), message, w, l);
}

void TForm::Native::Paint() const {
    const win32::Painting painting(Handle());
    // Painted off the screen and copied in one piece, so that a sprite never shows half drawn;
    // straight onto the window where Windows has no buffer to give, as it may, rather than
    // nothing over an area that the paint marks as painted.
    HDC buffer = nullptr;
    const win32::OwnedPaintBuffer painted(
        BeginBuffered(painting.Dc(), &painting.Area(), BPBF_COMPATIBLEBITMAP, nullptr, &buffer));
    const HDC dc = painted ? buffer : painting.Dc();
    FillRect(dc, &painting.Area(), background.get());
    for (const auto& control : form.Controls()) {
        if (auto* image = dynamic_cast<TImage*>(control.get())) {
            PaintImage(dc, *image);
        }
    }
}

} // namespace toolkit
