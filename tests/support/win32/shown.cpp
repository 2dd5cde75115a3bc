// The tests' view of the window system on Windows: a test asks each control's window, and
// input arrives as the messages that the keyboard and the mouse would post.
#include "support/shown.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/key_codes.h"
#include "toolkit/timer.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/owned.h"
#include "toolkit/win32/text.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {

namespace {

using toolkit::win32::Selection;

// Screen pixels back to the layout's.
int ToLayout(int screenPixels) {
    return MulDiv(screenPixels, 96, toolkit::win32::ScreenDpi());
}

TBox LayoutBox(const RECT& r) {
    return {.Left = ToLayout(r.left),
            .Top = ToLayout(r.top),
            .Width = ToLayout(r.right) - ToLayout(r.left),
            .Height = ToLayout(r.bottom) - ToLayout(r.top)};
}

// Reads `width` x `height` pixels from (x, y) of `dc` into a picture, through a bitmap of the
// toolkit's, whose canvas reads them.
TShot Read(HDC dc, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    toolkit::TBitmap copy;
    copy.SetSize(width, height);
    BitBlt(copy.Platform().dc.get(), 0, 0, width, height, dc, x, y, SRCCOPY);
    GdiFlush();
    TShot shot(width, height);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            shot.Set(col, row, copy.Canvas().Pixels(col, row));
        }
    }
    return shot;
}

HFONT FontIn(HWND control) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_GETFONT gives the font as an integer.
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

// The font a control draws in, selected into a screen device context while it lives.
class FontOf {
public:
    explicit FontOf(HWND control) : screen_(nullptr), selected_(screen_.Dc(), FontIn(control)) {}
    [[nodiscard]] HDC Dc() const { return screen_.Dc(); }

private:
    toolkit::win32::WindowDc screen_;
    Selection selected_;
};

bool HasGlyphs(HWND control, std::string_view text) {
    const FontOf font(control);
    const std::wstring wide = toolkit::win32::Wide(text);
    std::vector<WORD> glyphs(wide.size());
    GetGlyphIndicesW(font.Dc(), wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    return std::ranges::find(glyphs, 0xFFFF) == glyphs.end();
}

int PixelHeight(HWND control) {
    const FontOf font(control);
    TEXTMETRICW metrics{};
    GetTextMetricsW(font.Dc(), &metrics);
    // The character height, as fonts are asked for, without the leading above it.
    return ToLayout(metrics.tmHeight - metrics.tmInternalLeading);
}

TBox ChildBounds(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return LayoutBox(r);
}

bool StyledVisible(HWND control) {
    return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return toolkit::win32::Utf8(text);
}

// The window that the keyboard's messages go to.
HWND KeyTarget(toolkit::TForm& form) {
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == form.Platform().Handle() ||
                                IsChild(form.Platform().Handle(), focus) != FALSE)
               ? focus
               : form.Platform().Handle();
}

// The key message's lParam: its scan code, the extended flag of the keys beside the keypad,
// whether Alt is held (the context code), whether it was down before (a repeat), and whether it
// is going up.
LPARAM KeyFlags(TKey key, bool alt, bool repeat, bool up) {
    const UINT scan = MapVirtualKeyW(key.Code, MAPVK_VK_TO_VSC);
    const bool arrowsBlock = !key.Keypad && key.Code >= VK_PRIOR && key.Code <= VK_DOWN;
    LPARAM flags = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    // Shifted in LPARAM's 64 bits: in a long, 32 bits on Windows, bit 31 would be the sign and
    // spread over the upper half.
    flags |= arrowsBlock ? (LPARAM{1} << 24) : 0;
    flags |= alt ? (LPARAM{1} << 29) : 0;
    flags |= repeat || up ? (LPARAM{1} << 30) : 0;
    flags |= up ? (LPARAM{1} << 31) : 0;
    return flags;
}

// Posts a key message as the keyboard does, with the modifiers held in the thread's key state
// that GetKeyState reads, and handles what follows.
void SendKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift, bool repeat, bool up) {
    if (IsWindowVisible(form.Platform().Handle()) == FALSE) {
        throw std::logic_error("keys go to a window that is shown");
    }
    BYTE before[256];
    GetKeyboardState(before);
    BYTE held[256];
    std::ranges::copy(before, std::begin(held));
    const auto hold = [&held](int vk, bool down) {
        held[vk] = down ? 0x80 : 0;
    };
    hold(VK_SHIFT, shift.Shift);
    hold(VK_CONTROL, shift.Ctrl);
    hold(VK_MENU, shift.Alt);
    hold(key.Code, !up);
    // The keypad's digits come with Num Lock on, which turns them into characters.
    const bool digit = key.Code >= toolkit::vk::Numpad0 && key.Code <= toolkit::vk::Numpad0 + 9;
    held[VK_NUMLOCK] = static_cast<BYTE>(digit ? held[VK_NUMLOCK] | 1 : held[VK_NUMLOCK] & ~1);
    SetKeyboardState(held);
    // With Alt held, and for F10, the keyboard sends the system keys' messages.
    UINT message = up ? WM_KEYUP : WM_KEYDOWN;
    if (shift.Alt || key.Code == VK_F10) {
        message = up ? WM_SYSKEYUP : WM_SYSKEYDOWN;
    }
    PostMessageW(KeyTarget(form), message, key.Code, KeyFlags(key, shift.Alt, repeat, up));
    toolkit::Application->ProcessMessages();
    hold(key.Code, false);
    hold(VK_SHIFT, false);
    hold(VK_CONTROL, false);
    hold(VK_MENU, false);
    SetKeyboardState(held);
}

// A window of its own for posted actions: a message to a window, unlike one to the thread,
// reaches it inside a modal loop too.
constexpr UINT RunAction = WM_APP + 1;

LRESULT CALLBACK ActionWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == RunAction) {
        const std::unique_ptr<std::function<void()>> action(
            // NOLINTNEXTLINE(performance-no-int-to-ptr): Post hands the action over as the lParam.
            reinterpret_cast<std::function<void()>*>(l));
        (*action)();
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

HWND ActionWindow() {
    static const HWND window = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ActionWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ZukaTestActions";
        RegisterClassW(&windowClass);
        return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                               nullptr, windowClass.hInstance, nullptr);
    }();
    return window;
}

// The message boxes of this thread that are open.
std::vector<HWND> MessageBoxes() {
    std::vector<HWND> boxes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[16]{};
            GetClassNameW(window, name, 16);
            // The dialog class of message boxes.
            if (std::wstring_view(name) == L"#32770" && IsWindowVisible(window) != FALSE) {
                // NOLINTNEXTLINE(performance-no-int-to-ptr): the list comes as an integer.
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

} // namespace

bool ShowActive(toolkit::TForm& form) {
    form.Show();
    SetForegroundWindow(form.Platform().Handle());
    SetActiveWindow(form.Platform().Handle());
    PumpEvents();
    return IsWindowVisible(form.Platform().Handle()) != FALSE &&
           GetActiveWindow() == form.Platform().Handle();
}

void PumpEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (!toolkit::TForm::Native::PreviewMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void Post(std::function<void()> action) {
    auto owned = std::make_unique<std::function<void()>>(std::move(action));
    if (PostMessageW(ActionWindow(), RunAction, 0, reinterpret_cast<LPARAM>(owned.get())) !=
        FALSE) {
        // The posted message owns the action now; ActionWindowProc frees it.
        // NOLINTNEXTLINE(bugprone-unused-return-value): the pointer went with the message.
        static_cast<void>(owned.release());
    }
}

std::string TitleOf(const toolkit::TForm& form) {
    return WindowText(form.Platform().Handle());
}

std::string TextOf(const toolkit::TButton& button) {
    return WindowText(button.Platform().Handle());
}

std::string TextOf(const toolkit::TEdit& edit) {
    return WindowText(edit.Platform().Handle());
}

std::string TextOf(const toolkit::TLabel& label) {
    return WindowText(label.Platform().Handle());
}

bool HasFocus(const toolkit::TButton& button) {
    return GetFocus() == button.Platform().Handle();
}

bool HasFocus(const toolkit::TEdit& edit) {
    return GetFocus() == edit.Platform().Handle();
}

int CaretOf(const toolkit::TEdit& edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit.Platform().Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end);
}

void SetCaret(toolkit::TEdit& edit, int position) {
    SendMessageW(edit.Platform().Handle(), EM_SETSEL, position, position);
}

TBox FrameOf(const toolkit::TForm& form) {
    RECT r;
    GetWindowRect(form.Platform().Handle(), &r);
    return LayoutBox(r);
}

TBox ClientOf(const toolkit::TForm& form) {
    RECT r;
    GetClientRect(form.Platform().Handle(), &r);
    MapWindowPoints(form.Platform().Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return LayoutBox(r);
}

TBox BoundsOf(const toolkit::TButton& button) {
    return ChildBounds(button.Platform().Handle());
}

TBox BoundsOf(const toolkit::TEdit& edit) {
    return ChildBounds(edit.Platform().Handle());
}

TBox BoundsOf(const toolkit::TLabel& label) {
    return ChildBounds(label.Platform().Handle());
}

// A picture control has no window: its place is what its form paints it at.
TBox BoundsOf(const toolkit::TImage& image) {
    return {
        .Left = image.Left(), .Top = image.Top(), .Width = image.Width(), .Height = image.Height()};
}

bool IsVisible(const toolkit::TButton& button) {
    return StyledVisible(button.Platform().Handle());
}

bool IsVisible(const toolkit::TEdit& edit) {
    return StyledVisible(edit.Platform().Handle());
}

bool IsVisible(const toolkit::TLabel& label) {
    return StyledVisible(label.Platform().Handle());
}

bool IsVisible(const toolkit::TImage& image) {
    return image.Visible();
}

// Windows tells neither whether a waitable timer is set nor its period: what the message loop
// waits on is the list of the running ones.
bool Running(const toolkit::TTimer& timer) {
    const std::vector<toolkit::TTimer*>& running = toolkit::Application->Platform().running;
    return std::ranges::find(running, &timer) != running.end();
}

int IntervalOf(const toolkit::TTimer& timer) {
    return timer.Interval();
}

void Fire(toolkit::TTimer& timer) {
    timer.Tick();
}

TShot Grab(toolkit::TForm& form) {
    if (IsWindowVisible(form.Platform().Handle()) == FALSE) {
        throw std::logic_error("only a window that is shown can be read back");
    }
    UpdateWindow(form.Platform().Handle());
    PumpEvents();
    RECT client;
    GetClientRect(form.Platform().Handle(), &client);
    const toolkit::win32::WindowDc dc(form.Platform().Handle());
    return Read(dc.Dc(), 0, 0, client.right, client.bottom);
}

TShot PictureOf(const toolkit::TBitmap& bitmap) {
    return bitmap.Empty() ? TShot{}
                          : Read(bitmap.Platform().dc.get(), 0, 0, bitmap.Width(), bitmap.Height());
}

TShot PictureOf(toolkit::TImage& image) {
    return PictureOf(image.Picture().Bitmap());
}

TShot PictureOf(const toolkit::TJPEGImage& jpeg) {
    if (jpeg.Width() <= 0 || jpeg.Height() <= 0) {
        return {};
    }
    toolkit::TBitmap drawn;
    drawn.SetSize(jpeg.Width(), jpeg.Height());
    drawn.Canvas().Draw(0, 0, jpeg);
    return PictureOf(drawn);
}

void Click(toolkit::TButton& button) {
    RECT r;
    GetClientRect(button.Platform().Handle(), &r);
    const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
    SendMessageW(button.Platform().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(button.Platform().Handle(), WM_LBUTTONUP, 0, middle);
}

void PressKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift) {
    SendKey(form, key, shift, false, false);
}

void RepeatKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift) {
    // Windows repeats a held key as presses alone, each marked as down before.
    SendKey(form, key, shift, true, false);
}

void ReleaseKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift) {
    SendKey(form, key, shift, false, true);
}

std::string FaceOf(const toolkit::TLabel& label) {
    const FontOf font(label.Platform().Handle());
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(font.Dc(), LF_FACESIZE, face);
    return toolkit::win32::Utf8(face);
}

int PixelHeightOf(const toolkit::TForm& form) {
    return PixelHeight(form.Platform().Handle());
}

int PixelHeightOf(const toolkit::TButton& button) {
    return PixelHeight(button.Platform().Handle());
}

int PixelHeightOf(const toolkit::TEdit& edit) {
    return PixelHeight(edit.Platform().Handle());
}

int PixelHeightOf(const toolkit::TLabel& label) {
    return PixelHeight(label.Platform().Handle());
}

bool ShowsEveryCharacter(const toolkit::TButton& button, std::string_view text) {
    return HasGlyphs(button.Platform().Handle(), text);
}

bool ShowsEveryCharacter(const toolkit::TLabel& label, std::string_view text) {
    return HasGlyphs(label.Platform().Handle(), text);
}

int TextWidthOf(const toolkit::TLabel& label, std::string_view text) {
    const FontOf font(label.Platform().Handle());
    const std::wstring wide = toolkit::win32::Wide(text);
    SIZE size{};
    GetTextExtentPoint32W(font.Dc(), wide.c_str(), static_cast<int>(wide.size()), &size);
    return ToLayout(size.cx);
}

int MessageBoxesOpen() {
    return static_cast<int>(MessageBoxes().size());
}

void CloseMessageBoxes() {
    for (const HWND box : MessageBoxes()) {
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

} // namespace zuka::test
