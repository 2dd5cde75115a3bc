// A shown, active window with a focused edit box and a button, recording what its key events
// deliver: the fixture of the tests of keys on their way from the window system.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace zuka::test {

// What one call of a key handler received.
struct TDelivered {
    toolkit::Word Key;
    toolkit::TShiftState Shift;
    friend bool operator==(const TDelivered&, const TDelivered&) = default;
};

inline void PrintTo(const TDelivered& d, std::ostream* os) {
    *os << "{" << d.Key << (d.Shift.Shift ? " shift" : "") << (d.Shift.Ctrl ? " ctrl" : "")
        << (d.Shift.Alt ? " alt" : "") << "}";
}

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
        ASSERT_TRUE(HasFocus(*edit_));
    }

    // Keys as the keyboard sends them to the window's focused control.
    void Press(TKey key, toolkit::TShiftState shift = {}) { PressKey(*form_, key, shift); }
    void Repeat(TKey key, toolkit::TShiftState shift = {}) { RepeatKey(*form_, key, shift); }
    void Release(TKey key, toolkit::TShiftState shift = {}) { ReleaseKey(*form_, key, shift); }

    std::vector<TDelivered> Downs;
    std::vector<TDelivered> Ups;
    // Runs inside the form's key-down handler, after the key is recorded.
    std::function<void(toolkit::Word)> OnDown;

    std::unique_ptr<toolkit::TForm> form_;
    // Owned by the form.
    toolkit::TEdit* edit_{};
    toolkit::TButton* button_{};
};

} // namespace zuka::test
