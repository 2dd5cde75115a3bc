// What a test reads back from the window system and sends through it: the same names on every
// platform, each written over that platform's own calls (support/qt/, support/win32/), so that a
// test sees the controls as the player does and not through the toolkit's own records.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/shot.h"
#include "toolkit/types.h"

namespace toolkit {
class TBitmap;
class TButton;
class TEdit;
class TForm;
class TImage;
class TJPEGImage;
class TLabel;
class TTimer;
} // namespace toolkit

namespace zuka::test {

// ---- the event loop ----

// Shows `form`, activates it and handles the events that follow; returns whether it is now shown
// and active, as it must be for its controls to report the focus.
[[nodiscard]] bool ShowActive(toolkit::TForm& form);
// Handles every event the window system has pending, without the application's pump hook.
void PumpEvents();
// Queues `action` as an event of the window system; the next loop that handles events, a modal
// one too, runs it.
void Post(std::function<void()> action);

// ---- what the controls report ----

[[nodiscard]] std::string TitleOf(const toolkit::TForm& form);
[[nodiscard]] std::string TextOf(const toolkit::TButton& button);
[[nodiscard]] std::string TextOf(const toolkit::TEdit& edit);
[[nodiscard]] std::string TextOf(const toolkit::TLabel& label);
[[nodiscard]] bool HasFocus(const toolkit::TButton& button);
[[nodiscard]] bool HasFocus(const toolkit::TEdit& edit);
// The caret's place in the edit box's text, in characters from its start.
[[nodiscard]] int CaretOf(const toolkit::TEdit& edit);
void SetCaret(toolkit::TEdit& edit, int position);

// The outer frame on the screen.
[[nodiscard]] TBox FrameOf(const toolkit::TForm& form);
// The area inside the frame: its top-left on the screen, and its size.
[[nodiscard]] TBox ClientOf(const toolkit::TForm& form);
// A control's place and size within its window's client area, in layout pixels.
[[nodiscard]] TBox BoundsOf(const toolkit::TButton& button);
[[nodiscard]] TBox BoundsOf(const toolkit::TEdit& edit);
[[nodiscard]] TBox BoundsOf(const toolkit::TLabel& label);
[[nodiscard]] TBox BoundsOf(const toolkit::TImage& image);
// Whether a control is set to show; it shows once its window does.
[[nodiscard]] bool IsVisible(const toolkit::TButton& button);
[[nodiscard]] bool IsVisible(const toolkit::TEdit& edit);
[[nodiscard]] bool IsVisible(const toolkit::TLabel& label);
[[nodiscard]] bool IsVisible(const toolkit::TImage& image);

// ---- the timer ----

[[nodiscard]] bool Running(const toolkit::TTimer& timer);
[[nodiscard]] int IntervalOf(const toolkit::TTimer& timer);
// How long until the timer's next tick is due, in whole milliseconds, as the window system
// keeps it; what it gives for a timer that is off is of no use.
[[nodiscard]] int NextTickIn(const toolkit::TTimer& timer);
// Runs what the timer runs when its interval is up, at once and whether or not it is enabled:
// tests stop the real timer and give its ticks themselves.
void Fire(toolkit::TTimer& timer);

// ---- pictures ----

// Handles the pending events, then reads the client area back from the window system: what the
// player sees, not a fresh rendering of the controls. The window must be shown.
[[nodiscard]] TShot Grab(toolkit::TForm& form);
// The icon the window shows in its frame and the task bar, 32 x 32 pixels drawn over `ground`;
// 0 x 0 when it has none.
[[nodiscard]] TShot IconOf(const toolkit::TForm& form, toolkit::TColor ground);
// The pixels of a bitmap, of a picture control's bitmap and of a decoded JPEG picture; 0 x 0
// when there is no picture yet.
[[nodiscard]] TShot PictureOf(const toolkit::TBitmap& bitmap);
[[nodiscard]] TShot PictureOf(toolkit::TImage& image);
[[nodiscard]] TShot PictureOf(const toolkit::TJPEGImage& jpeg);

// ---- input as the window system delivers it ----

// A key by its virtual-key code. The keypad's arrows (Num Lock off) share their codes with the
// arrow keys, and its 5 with the Clear key; `Keypad` names the keypad's. The keypad's digits
// (Num Lock on) have codes of their own, vk::Numpad0 to vk::Numpad0 + 9.
struct TKey {
    toolkit::Word Code{};
    bool Keypad{};
};

// Presses and releases the left mouse button over the middle of `button`, shown or not. The
// button's handler has run when it returns; no other event is handled.
void Click(toolkit::TButton& button);
// A key pressed, held with `shift`, sent as the keyboard sends it: to `form`'s focused control,
// or to `form` when none has the focus. Then handles the events that follow.
void PressKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift = {});
// What the keyboard sends while the key stays held: its automatic repeat of the press.
void RepeatKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift = {});
void ReleaseKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift = {});

// ---- fonts ----

// The face that a control's text is drawn in, once the platform has substituted a missing one.
[[nodiscard]] std::string FaceOf(const toolkit::TLabel& label);
// The height in pixels of the font a control draws in, or a window gives its controls.
[[nodiscard]] int PixelHeightOf(const toolkit::TForm& form);
[[nodiscard]] int PixelHeightOf(const toolkit::TButton& button);
[[nodiscard]] int PixelHeightOf(const toolkit::TEdit& edit);
[[nodiscard]] int PixelHeightOf(const toolkit::TLabel& label);
// Whether the control's font has a glyph for every character of `text` (UTF-8), so that none
// shows as an empty box.
[[nodiscard]] bool ShowsEveryCharacter(const toolkit::TButton& button, std::string_view text);
[[nodiscard]] bool ShowsEveryCharacter(const toolkit::TLabel& label, std::string_view text);
// How wide `text` (UTF-8) is in the label's font, in pixels.
[[nodiscard]] int TextWidthOf(const toolkit::TLabel& label, std::string_view text);

// ---- the exception display ----

// The application's message boxes that are open now.
[[nodiscard]] int MessageBoxesOpen();
// Closes every open message box as its OK button does.
void CloseMessageBoxes();

} // namespace zuka::test
