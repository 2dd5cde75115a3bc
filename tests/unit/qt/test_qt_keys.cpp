// Keys as Qt names them, on their way through Qt to the form's handlers.
// Qt only: Qt's own key identities (Qt::Key, its keypad modifier, Wayland's keysyms) and how Qt
// offers a key that a widget ignores to the widgets around it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/keys.h"
#include "toolkit/qt/native.h"
#include "unit/key_path.h"

namespace zuka::test {
namespace {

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

// Sends Qt's own keys, as Qt's platform plugin hands them over from the window system.
class QtKeyPath : public KeyPath {
protected:
    void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
              const QString& text = {}) {
        qt_handleKeyEvent(form_->Platform().window.windowHandle(), type, key, modifiers, text,
                          false);
        QCoreApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        Send(QEvent::KeyPress, key, modifiers);
    }
    void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        Send(QEvent::KeyRelease, key, modifiers);
    }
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

class KeyMapping : public QtKeyPath, public ::testing::WithParamInterface<TKeyCase> {};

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

class KeysymMapping : public QtKeyPath, public ::testing::WithParamInterface<TKeysymCase> {};

// Catches keypad digits read as the main row's where the platform names them only by keysym.
TEST_P(KeysymMapping, KeypadKeyIsKnownByItsKeysymAlone) {
    const TKeysymCase& c = GetParam();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, c.QtKey, Qt::NoModifier, 0, c.Keysym, 0);
        QApplication::sendEvent(edit_->Platform().widget.get(), &event);
    }
    const std::vector<TDelivered> expected =
        c.Expected == 0 ? std::vector<TDelivered>{}
                        : std::vector<TDelivered>{{.Key = c.Expected, .Shift = {}}};
    EXPECT_EQ(Downs, expected);
    EXPECT_EQ(Ups, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysymMapping, ::testing::ValuesIn(KeysymCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a second delivery when Qt offers a key the edit box ignores (Up) to the form as well.
TEST_F(KeyPath, KeyTheEditIgnoresIsDeliveredOnceAsItPropagates) {
    KeyCounter counter;
    form_->Platform().window.installEventFilter(&counter);
    Press(key::Up);
    Release(key::Up);
    form_->Platform().window.removeEventFilter(&counter);
    ASSERT_EQ(counter.Presses, 1) << "the key should have reached the form's own widget too";
    EXPECT_EQ(Downs.size(), 1U);
    EXPECT_EQ(Ups.size(), 1U);
}

} // namespace
} // namespace zuka::test
