// Keys on their real way through the window system: from the keyboard to the focused control,
// with the form previewing each one once, in virtual-key codes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/keys.h"
#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "unit/key_path.h"

namespace zuka::test {
namespace {

struct TKeyCase {
    const char* Name;
    TKey Key;
    toolkit::TShiftState Shift;
    // 0 for a key the game names no code for: no handler sees it, on any platform.
    toolkit::Word Expected;
};

void PrintTo(const TKeyCase& c, std::ostream* os) {
    *os << c.Name;
}

const TKeyCase KeyCases[] = {
    {.Name = "Left", .Key = key::Left, .Shift = {}, .Expected = 37},
    {.Name = "Up", .Key = key::Up, .Shift = {}, .Expected = 38},
    {.Name = "Right", .Key = key::Right, .Shift = {}, .Expected = 39},
    {.Name = "Down", .Key = key::Down, .Shift = {}, .Expected = 40},
    // Num Lock on: the keypad digits.
    {.Name = "Numpad0", .Key = key::Numpad(0), .Shift = {}, .Expected = 96},
    {.Name = "Numpad2", .Key = key::Numpad(2), .Shift = {}, .Expected = 98},
    {.Name = "Numpad4", .Key = key::Numpad(4), .Shift = {}, .Expected = 100},
    {.Name = "Numpad5", .Key = key::Numpad(5), .Shift = {}, .Expected = 101},
    {.Name = "Numpad6", .Key = key::Numpad(6), .Shift = {}, .Expected = 102},
    {.Name = "Numpad9", .Key = key::Numpad(9), .Shift = {}, .Expected = 105},
    // Num Lock off: the same keys report arrows.
    {.Name = "KeypadLeft", .Key = key::KeypadLeft, .Shift = {}, .Expected = 37},
    {.Name = "KeypadUp", .Key = key::KeypadUp, .Shift = {}, .Expected = 38},
    {.Name = "KeypadRight", .Key = key::KeypadRight, .Shift = {}, .Expected = 39},
    {.Name = "KeypadDown", .Key = key::KeypadDown, .Shift = {}, .Expected = 40},
    // Keys the game names no code for reach no handler: the main row's digits are not the
    // keypad's, Home lies just before the arrows and Page Up just after them in Qt's numbering,
    // and the keypad's 5 with Num Lock off is Clear.
    {.Name = "Digit2", .Key = key::Digit(2), .Shift = {}, .Expected = 0},
    {.Name = "Digit6", .Key = key::Digit(6), .Shift = {}, .Expected = 0},
    {.Name = "Home", .Key = key::Home, .Shift = {}, .Expected = 0},
    {.Name = "PageUp", .Key = key::PageUp, .Shift = {}, .Expected = 0},
    {.Name = "KeypadClear", .Key = key::KeypadClear, .Shift = {}, .Expected = 0},
    {.Name = "A", .Key = key::Letter('A'), .Shift = {}, .Expected = 0},
    // Modifiers keep the key's code and are reported beside it.
    {.Name = "ShiftLeft", .Key = key::Left, .Shift = {.Shift = true}, .Expected = 37},
    {.Name = "CtrlLeft", .Key = key::Left, .Shift = {.Ctrl = true}, .Expected = 37},
    {.Name = "AltShiftDown",
     .Key = key::Down,
     .Shift = {.Shift = true, .Alt = true},
     .Expected = 40},
    {.Name = "ShiftNumpad4", .Key = key::Numpad(4), .Shift = {.Shift = true}, .Expected = 100},
};

class KeyCodes : public KeyPath, public ::testing::WithParamInterface<TKeyCase> {};

// Catches a wrong virtual-key code, keypad read as main row, modifiers changing the code, or a
// key without a code reaching the handlers.
TEST_P(KeyCodes, DeliversTheVirtualKeyCodeOnceOnPressAndOnRelease) {
    const TKeyCase& c = GetParam();
    Press(c.Key, c.Shift);
    Release(c.Key, c.Shift);
    const std::vector<TDelivered> expected =
        c.Expected == 0 ? std::vector<TDelivered>{}
                        : std::vector<TDelivered>{{.Key = c.Expected, .Shift = c.Shift}};
    EXPECT_EQ(Downs, expected);
    EXPECT_EQ(Ups, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCodes, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a preview that swallows keys the focused edit box should still receive.
TEST_F(KeyPath, FocusedEditReceivesTheKeysTheFormPreviewed) {
    edit_->SetText("abc");
    SetCaret(*edit_, 3);
    Press(key::Left);
    Release(key::Left);
    EXPECT_EQ(CaretOf(*edit_), 2);

    Press(key::Numpad(7));
    Release(key::Numpad(7));
    EXPECT_EQ(TextOf(*edit_), "ab7c");
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{37, {}}, {103, {}}}));
    EXPECT_EQ(Ups, (std::vector<TDelivered>{{37, {}}, {103, {}}}));
}

// Catches a second delivery of a key that the edit box has no use for (Up), where the window
// system offers it to the window as well.
TEST_F(KeyPath, KeyTheEditIgnoresIsPreviewedOnce) {
    Press(key::Up);
    Release(key::Up);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{38, {}}}));
    EXPECT_EQ(Ups, (std::vector<TDelivered>{{38, {}}}));
}

// Catches a second key pressed while one is held being lost (Qt reuses its event object).
TEST_F(KeyPath, EveryPressWithoutReleaseInBetweenIsDelivered) {
    Press(key::Down);
    Press(key::Left);
    Press(key::Left);
    Release(key::Left);
    Release(key::Down);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{40, {}}, {37, {}}, {37, {}}}));
    EXPECT_EQ(Ups, (std::vector<TDelivered>{{37, {}}, {40, {}}}));
}

// Catches a key delivered again after another key arrived inside its handler's event pump.
TEST_F(KeyPath, KeyArrivingInsideAHandlerDoesNotRepeatTheOuterKey) {
    OnDown = [this](toolkit::Word key) {
        if (key == 40) {
            Press(key::Right);
        }
    };
    Press(key::Down);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{40, {}}, {39, {}}}));
}

// Catches auto-repeat ending a held key with a release, or repeated presses being dropped.
TEST_F(KeyPath, HeldKeyRepeatsItsKeyDownButReleasesOnce) {
    Press(key::Down);
    for (int i = 0; i < 3; ++i) {
        Repeat(key::Down);
    }
    EXPECT_TRUE(Ups.empty());
    Release(key::Down);
    EXPECT_EQ(Downs.size(), 4U);
    EXPECT_EQ(Ups, (std::vector<TDelivered>{{40, {}}}));
}

// Catches the preview missing a focused button's keys, or Space no longer clicking it.
TEST_F(KeyPath, SpaceOnTheFocusedButtonClicksItAndIsPreviewed) {
    int clicks = 0;
    button_->OnClick = [&clicks](toolkit::TObject*) {
        ++clicks;
    };
    button_->SetFocus();
    ASSERT_TRUE(HasFocus(*button_));
    Press(key::Numpad(5));
    Release(key::Numpad(5));
    Press(key::Space);
    Release(key::Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{.Key = 101, .Shift = {}}}))
        << "Space has no code the game names";
}

// Catches a key handler's exception escaping into the event loop, or keys stopping after one
// failed.
TEST_F(KeyPath, ThrowingKeyHandlerIsShownAndLaterKeysStillArrive) {
    OnDown = [](toolkit::Word key) {
        if (key == 37) {
            throw std::runtime_error("key handler failed on purpose");
        }
    };
    Press(key::Left);
    Release(key::Left);
    Press(key::Right);
    Release(key::Right);
    EXPECT_EQ(ShownExceptions(), (std::vector<std::string>{"key handler failed on purpose"}));
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{37, {}}, {39, {}}}));
    EXPECT_EQ(Ups.size(), 2U);
}

} // namespace
} // namespace zuka::test
