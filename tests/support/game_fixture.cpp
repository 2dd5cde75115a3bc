/*
 * Gives each test its own main window and plays it by calling the form's handlers directly. A hook
 * on the shared Application counts event pumps and runs the test's action inside them, which lets
 * a test step in while a handler is still running. The hook is in place before the form exists and
 * is removed before the form goes.
 */
#include "support/game_fixture.h"

#include <utility>

#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "toolkit/application.h"

namespace zuka {

void PrintTo(TGameState phase, std::ostream* os) {
    switch (phase) {
    case gsIdle:
        *os << "gsIdle";
        return;
    case gsFalling:
        *os << "gsFalling";
        return;
    case gsBusy:
        *os << "gsBusy";
        return;
    case gsOver:
        *os << "gsOver";
        return;
    }
    *os << "phase " << static_cast<int>(phase);
}

} // namespace zuka

namespace zuka::test {

void GameFixture::SetUp() {
    ShownExceptions().clear();
    toolkit::Application->OnProcessMessages = [this] {
        ++pumps_;
        if (pumpAction_) {
            pumpAction_(pumps_);
        }
    };
    form_ = std::make_unique<TForm1>();
    // Pumps run while the form was being built must not count for the test.
    ResetPumps();
}

void GameFixture::TearDown() {
    // The hook captures this fixture, and Application outlives it, so it must not stay installed.
    toolkit::Application->OnProcessMessages = nullptr;
    form_.reset();
}

void GameFixture::StartGame(std::time_t seconds) {
    // The clock is set before the click, so the Start handler already finds the fixed time.
    form_->Clock = [seconds] {
        return seconds;
    };
    Click(*form_->Button1);
    form_->TimerL->SetEnabled(false);
}

void GameFixture::Tick(int times) {
    for (int i = 0; i < times; ++i) {
        form_->TimerLTimer(form_->TimerL.get());
    }
}

void GameFixture::KeyDown(toolkit::Word key, toolkit::TShiftState shift) {
    form_->FormKeyDown(form_.get(), key, shift);
}

void GameFixture::KeyUp(toolkit::Word key, toolkit::TShiftState shift) {
    form_->FormKeyUp(form_.get(), key, shift);
}

void GameFixture::AtEveryPump(std::function<void(long long)> action) {
    // `base` makes numbers relative: set after 5 pumps, the action gets 1 at the sixth. An empty
    // action clears the hook's callback.
    pumpAction_ = action ? [base = pumps_, action = std::move(action)](
                               long long pump) { action(pump - base); }
                         : std::function<void(long long)>();
}

void GameFixture::AtPump(long long n, std::function<void()> action) {
    // Shares the single action slot with AtEveryPump, so each call replaces the action set before.
    AtEveryPump([n, action = std::move(action)](long long pump) {
        if (pump == n) {
            action();
        }
    });
}

bool GameFixture::SpriteMatchesBlock(TBlock block) {
    const TBlockRef b = form_->Block(block);
    return b.Sprite.Left() == form_->ImageL->Left() + b.X &&
           b.Sprite.Top() == form_->ImageL->Top() + b.Y;
}

} // namespace zuka::test
