// The value types the game is written in: colours, rectangles, keys, events and the exception.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace toolkit {

// A colour as the game sees it: red in the low byte, green in the second, blue in the third.
using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// A system colour: one of the colours that the player's settings choose (numbered as Windows
// numbers them, COLOR_...), with the top bit set. It is resolved each time it is drawn with
// (ShownColor), so that a contrast theme reaches the window.
constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0x80000000U | static_cast<std::uint32_t>(index));
}
constexpr bool IsSystemColor(TColor color) {
    return (static_cast<std::uint32_t>(color) & 0xFFFFFF00U) == 0x80000000U;
}
[[nodiscard]] constexpr int SystemColorIndex(TColor color) {
    return static_cast<int>(static_cast<std::uint32_t>(color) & 0xFFU);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
// The text of windows, and the face of dialogs and buttons.
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
// What a pixel read outside a bitmap returns; all its bits are set, so it is no system colour.
constexpr TColor CLR_INVALID = -1;

// The plain colour that `color` shows as now: a system colour as the system's settings give it
// (GetSysColor on Windows, the application's palette on Linux), a plain colour as it is. Each
// platform's.
[[nodiscard]] TColor ShownColor(TColor color);

// Right and bottom are exclusive.
struct TRect {
    int Left{};
    int Top{};
    int Right{};
    int Bottom{};

    [[nodiscard]] constexpr int Width() const { return Right - Left; }
    [[nodiscard]] constexpr int Height() const { return Bottom - Top; }
};

// A 16-bit virtual-key code, the number the key handlers know a key by (37 is the left arrow).
using Word = std::uint16_t;

// The modifier keys held while a key event happened.
struct TShiftState {
    bool Shift{};
    bool Ctrl{};
    bool Alt{};
    friend constexpr bool operator==(const TShiftState&, const TShiftState&) = default;
};

// Whatever sends an event: a control, the window or the timer.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;

// With a message a person can act on: "resource JPEG7 of type JPEG not found".
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace toolkit
