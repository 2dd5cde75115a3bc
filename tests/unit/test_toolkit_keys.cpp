// Keys on their real way through Qt: from the window system to the focused control, with the
// form previewing each one once, in virtual-key codes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/shown_exceptions.h"
#include "support/windows.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zuka::test {
namespace {

struct TDelivered {
    toolkit::Word Key;
    toolkit::TShiftState Shift;
    friend bool operator==(const TDelivered&, const TDelivered&) = default;
};

void PrintTo(const TDelivered& d, std::ostream* os) {
    *os << "{" << d.Key << (d.Shift.Shift ? " shift" : "") << (d.Shift.Ctrl ? " ctrl" : "")
        << (d.Shift.Alt ? " alt" : "") << "}";
}

// Counts the key events that reach one widget, to see whether Qt offered a key to it.
class KeyCounter : public QObject {
public:
    int Presses = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            ++Presses;
        }
        return false;
    }
};

// A shown, active form with a focused edit box, recording what its key events deliver.
class KeyPath : public ::testing::Test {
protected:
    void SetUp() override {
        ShownExceptions().clear();
        form_ = std::make_unique<toolkit::TForm>();
        form_->SetClientSize(240, 80);
        edit_ = new toolkit::TEdit(*form_);
        edit_->SetBounds(8, 8, 120, 24);
        button_ = new toolkit::TButton(*form_);
        button_->SetBounds(8, 40, 75, 25);
        form_->KeyPreview = true;
        form_->OnKeyDown = [this](toolkit::TObject*, toolkit::Word& key,
                                  toolkit::TShiftState shift) {
            Downs.push_back({key, shift});
            if (OnDown) {
                OnDown(key);
            }
        };
        form_->OnKeyUp = [this](toolkit::TObject*, toolkit::Word& key, toolkit::TShiftState shift) {
            Ups.push_back({key, shift});
        };
        ASSERT_TRUE(ShowActive(*form_));
        edit_->SetFocus();
        ASSERT_TRUE(edit_->hasFocus());
    }

    // A key event as the window system delivers it: to the window, then to its focused widget.
    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
              const QString& text = {}, bool autoRepeat = false) {
        qt_handleKeyEvent(form_->windowHandle(), type, key, modifiers, text, autoRepeat);
        QCoreApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        Send(QEvent::KeyPress, key, modifiers, text);
    }
    void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        Send(QEvent::KeyRelease, key, modifiers, text);
    }

    std::vector<TDelivered> Downs;
    std::vector<TDelivered> Ups;
    // Runs inside the form's key-down handler, after the key is recorded.
    std::function<void(toolkit::Word)> OnDown;

    std::unique_ptr<toolkit::TForm> form_;
    // Owned by the form.
    toolkit::TEdit* edit_{};
    toolkit::TButton* button_{};
};

struct TKeyCase {
    Qt::Key QtKey;
    Qt::KeyboardModifiers Modifiers;
    toolkit::Word Expected;
    toolkit::TShiftState Shift;
};

void PrintTo(const TKeyCase& c, std::ostream* os) {
    *os << "Qt key 0x" << std::hex << c.QtKey << " modifiers 0x" << c.Modifiers.toInt() << std::dec
        << " -> " << c.Expected;
}

constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

const TKeyCase KeyCases[] = {
    {.QtKey = Qt::Key_Left, .Modifiers = {}, .Expected = 37, .Shift = {}},
    {.QtKey = Qt::Key_Up, .Modifiers = {}, .Expected = 38, .Shift = {}},
    {.QtKey = Qt::Key_Right, .Modifiers = {}, .Expected = 39, .Shift = {}},
    {.QtKey = Qt::Key_Down, .Modifiers = {}, .Expected = 40, .Shift = {}},
    // Num Lock on: the keypad digits.
    {.QtKey = Qt::Key_0, .Modifiers = Keypad, .Expected = 96, .Shift = {}},
    {.QtKey = Qt::Key_2, .Modifiers = Keypad, .Expected = 98, .Shift = {}},
    {.QtKey = Qt::Key_4, .Modifiers = Keypad, .Expected = 100, .Shift = {}},
    {.QtKey = Qt::Key_5, .Modifiers = Keypad, .Expected = 101, .Shift = {}},
    {.QtKey = Qt::Key_6, .Modifiers = Keypad, .Expected = 102, .Shift = {}},
    {.QtKey = Qt::Key_9, .Modifiers = Keypad, .Expected = 105, .Shift = {}},
    // Num Lock off: the same keys report arrows.
    {.QtKey = Qt::Key_Left, .Modifiers = Keypad, .Expected = 37, .Shift = {}},
    {.QtKey = Qt::Key_Up, .Modifiers = Keypad, .Expected = 38, .Shift = {}},
    {.QtKey = Qt::Key_Right, .Modifiers = Keypad, .Expected = 39, .Shift = {}},
    {.QtKey = Qt::Key_Down, .Modifiers = Keypad, .Expected = 40, .Shift = {}},
    // Keys the game names no code for reach no handler: the main row's digits are not the
    // keypad's, and the keys on either side of the arrows in Qt's numbering are none of them.
    {.QtKey = Qt::Key_2, .Modifiers = {}, .Expected = 0, .Shift = {}},
    {.QtKey = Qt::Key_6, .Modifiers = {}, .Expected = 0, .Shift = {}},
    {.QtKey = Qt::Key_Home, .Modifiers = {}, .Expected = 0, .Shift = {}},
    {.QtKey = Qt::Key_PageUp, .Modifiers = {}, .Expected = 0, .Shift = {}},
    {.QtKey = Qt::Key_Clear, .Modifiers = Keypad, .Expected = 0, .Shift = {}},
    {.QtKey = Qt::Key_A, .Modifiers = {}, .Expected = 0, .Shift = {}},
    // Modifiers keep the key's code and are reported beside it.
    {.QtKey = Qt::Key_Left,
     .Modifiers = Qt::ShiftModifier,
     .Expected = 37,
     .Shift = {.Shift = true}},
    {.QtKey = Qt::Key_Left,
     .Modifiers = Qt::ControlModifier,
     .Expected = 37,
     .Shift = {.Ctrl = true}},
    {.QtKey = Qt::Key_Down,
     .Modifiers = Qt::AltModifier | Qt::ShiftModifier,
     .Expected = 40,
     .Shift = {.Shift = true, .Alt = true}},
    {.QtKey = Qt::Key_4,
     .Modifiers = Keypad | Qt::ShiftModifier,
     .Expected = 100,
     .Shift = {.Shift = true}},
};

class KeyMapping : public KeyPath, public ::testing::WithParamInterface<TKeyCase> {};

// Catches a wrong virtual-key code, keypad read as main row, modifiers changing the code, or a
// key without a code reaching the handlers.
TEST_P(KeyMapping, DeliversTheVirtualKeyCodeOnceOnPressAndOnRelease) {
    const TKeyCase& c = GetParam();
    Press(c.QtKey, c.Modifiers);
    Release(c.QtKey, c.Modifiers);
    const std::vector<TDelivered> expected =
        c.Expected == 0 ? std::vector<TDelivered>{}
                        : std::vector<TDelivered>{{.Key = c.Expected, .Shift = c.Shift}};
    EXPECT_EQ(Downs, expected);
    EXPECT_EQ(Ups, expected);
}

// Named as the key sequence reads, "Num_Left" for the keypad's left arrow.
std::string KeyName(const ::testing::TestParamInfo<TKeyCase>& info) {
    const QKeyCombination key(info.param.Modifiers, info.param.QtKey);
    std::string name = QKeySequence(key).toString(QKeySequence::PortableText).toStdString();
    std::ranges::replace_if(
        name, [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMapping, ::testing::ValuesIn(KeyCases), KeyName);

struct TKeysymCase {
    const char* Name;
    Qt::Key QtKey;
    quint32 Keysym;
    toolkit::Word Expected;
};

void PrintTo(const TKeysymCase& c, std::ostream* os) {
    *os << c.Name;
}

// Qt on Wayland reports a keypad key without Qt::KeypadModifier, only by its keysym.
const TKeysymCase KeysymCases[] = {
    {.Name = "Keypad6NumLockOn", .QtKey = Qt::Key_6, .Keysym = 0xFFB6, .Expected = 102},
    {.Name = "Keypad2NumLockOn", .QtKey = Qt::Key_2, .Keysym = 0xFFB2, .Expected = 98},
    {.Name = "KeypadRightNumLockOff", .QtKey = Qt::Key_Right, .Keysym = 0xFF98, .Expected = 39},
    {.Name = "MainRow6", .QtKey = Qt::Key_6, .Keysym = 0x36, .Expected = 0},
};

class KeysymMapping : public KeyPath, public ::testing::WithParamInterface<TKeysymCase> {};

// Catches keypad digits read as the main row's where the platform names them only by keysym.
TEST_P(KeysymMapping, KeypadKeyIsKnownByItsKeysymAlone) {
    const TKeysymCase& c = GetParam();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, c.QtKey, Qt::NoModifier, 0, c.Keysym, 0);
        QApplication::sendEvent(edit_, &event);
    }
    const std::vector<TDelivered> expected =
        c.Expected == 0 ? std::vector<TDelivered>{}
                        : std::vector<TDelivered>{{.Key = c.Expected, .Shift = {}}};
    EXPECT_EQ(Downs, expected);
    EXPECT_EQ(Ups, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysymMapping, ::testing::ValuesIn(KeysymCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a preview that swallows keys the focused edit box should still receive.
TEST_F(KeyPath, FocusedEditReceivesTheKeysTheFormPreviewed) {
    edit_->SetText("abc");
    edit_->setCursorPosition(3);
    Press(Qt::Key_Left);
    Release(Qt::Key_Left);
    EXPECT_EQ(edit_->cursorPosition(), 2);

    Press(Qt::Key_7, Keypad, "7");
    Release(Qt::Key_7, Keypad, "7");
    EXPECT_EQ(edit_->text(), "ab7c");
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{37, {}}, {103, {}}}));
    EXPECT_EQ(Ups, (std::vector<TDelivered>{{37, {}}, {103, {}}}));
}

// Catches a second delivery when Qt offers a key the edit box ignores (Up) to the form as well.
TEST_F(KeyPath, KeyTheEditIgnoresIsDeliveredOnceAsItPropagates) {
    KeyCounter counter;
    form_->installEventFilter(&counter);
    Press(Qt::Key_Up);
    Release(Qt::Key_Up);
    form_->removeEventFilter(&counter);
    ASSERT_EQ(counter.Presses, 1) << "the key should have reached the form's own widget too";
    EXPECT_EQ(Downs.size(), 1U);
    EXPECT_EQ(Ups.size(), 1U);
}

// Catches a second key pressed while one is held being lost (Qt reuses the event object).
TEST_F(KeyPath, EveryPressWithoutReleaseInBetweenIsDelivered) {
    Press(Qt::Key_Down);
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    Release(Qt::Key_Left);
    Release(Qt::Key_Down);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{40, {}}, {37, {}}, {37, {}}}));
    EXPECT_EQ(Ups, (std::vector<TDelivered>{{37, {}}, {40, {}}}));
}

// Catches a key delivered again after another key arrived inside its handler's event pump.
TEST_F(KeyPath, KeyArrivingInsideAHandlerDoesNotRepeatTheOuterKey) {
    OnDown = [this](toolkit::Word key) {
        if (key == 40) {
            Press(Qt::Key_Right);
        }
    };
    Press(Qt::Key_Down);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{40, {}}, {39, {}}}));
}

// Catches auto-repeat's synthetic releases ending a held key, or repeated presses being dropped.
TEST_F(KeyPath, HeldKeyRepeatsItsKeyDownButReleasesOnce) {
    Send(QEvent::KeyPress, Qt::Key_Down);
    for (int i = 0; i < 3; ++i) {
        Send(QEvent::KeyRelease, Qt::Key_Down, {}, {}, true);
        Send(QEvent::KeyPress, Qt::Key_Down, {}, {}, true);
    }
    EXPECT_TRUE(Ups.empty());
    Send(QEvent::KeyRelease, Qt::Key_Down);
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
    ASSERT_TRUE(button_->hasFocus());
    Press(Qt::Key_5, Keypad, "5");
    Release(Qt::Key_5, Keypad, "5");
    Press(Qt::Key_Space, {}, " ");
    Release(Qt::Key_Space, {}, " ");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{101, {}}})) << "Space has no code the game names";
}

// Catches a key handler's exception escaping into Qt, or keys stopping after one failed.
TEST_F(KeyPath, ThrowingKeyHandlerIsShownAndLaterKeysStillArrive) {
    OnDown = [](toolkit::Word key) {
        if (key == 37) {
            throw std::runtime_error("key handler failed on purpose");
        }
    };
    Press(Qt::Key_Left);
    Release(Qt::Key_Left);
    Press(Qt::Key_Right);
    Release(Qt::Key_Right);
    EXPECT_EQ(ShownExceptions(), (std::vector<std::string>{"key handler failed on purpose"}));
    EXPECT_EQ(Downs, (std::vector<TDelivered>{{37, {}}, {39, {}}}));
    EXPECT_EQ(Ups.size(), 2U);
}

} // namespace
} // namespace zuka::test
