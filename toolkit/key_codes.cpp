/*
 * Translates Qt's keys and modifiers into virtual-key codes and shift states. VirtualKeyOf tries
 * the ranges that can be computed first, then the tables, and relies on the keypad flag that
 * ModifiersOf restores, because one Qt key can stand for two codes.
 */
#include "key_codes.h"

namespace toolkit {

namespace {

struct KeyPair {
    int qt;
    Word vk;
};

// Keys whose codes do not follow from a range.
constexpr KeyPair Named[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
};

// Keypad keys that are not digits.
constexpr KeyPair Keypad[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// The keypad's keysyms, from its space to its 9, as X11 and Wayland number them.
constexpr quint32 FirstKeypadKeysym = 0xFF80;
constexpr quint32 LastKeypadKeysym = 0xFFB9;

} // namespace

// A keysym in the keypad's range adds the keypad flag even where Qt left it out; with other
// keysyms, a flag that Qt set itself stays.
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& event) {
    const quint32 keysym = event.nativeVirtualKey();
    if (keysym >= FirstKeypadKeysym && keysym <= LastKeypadKeysym) {
        return event.modifiers() | Qt::KeypadModifier;
    }
    return event.modifiers();
}

Word VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Key_7 gives 48 + 7 = 55 on the main keys and 96 + 7 = 103 on the keypad.
        const int base = keypad ? vk::Numpad0 : '0';
        return static_cast<Word>(base + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<Word>('A' + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // F1 is 112, so F5 gives 116.
        return static_cast<Word>(112 + (qtKey - Qt::Key_F1));
    }
    // Has to come before the Named table, which also holds minus, comma, period and slash: minus
    // is 109 on the keypad but 189 elsewhere. A keypad key missing here, such as Enter, falls
    // through to Named.
    if (keypad) {
        for (const KeyPair& k : Keypad) {
            if (k.qt == qtKey) {
                return k.vk;
            }
        }
    }
    for (const KeyPair& k : Named) {
        if (k.qt == qtKey) {
            return k.vk;
        }
    }
    // Zero means that the key has no code here.
    return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    return {.Shift = modifiers.testFlag(Qt::ShiftModifier),
            .Ctrl = modifiers.testFlag(Qt::ControlModifier),
            .Alt = modifiers.testFlag(Qt::AltModifier)};
}

} // namespace toolkit
