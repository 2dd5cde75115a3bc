// A fresh main window for each test, driven by direct calls of its handlers instead of real time.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <ostream>

#include "app/form1.h"
#include "support/scene.h"

namespace zuka {

// Names the phase in failure messages.
void PrintTo(TGameState phase, std::ostream* os);

} // namespace zuka

namespace zuka::test {

// Codes of keys that the game has no use for.
constexpr toolkit::Word ReturnKey = 13;
constexpr toolkit::Word SpaceKey = 32;

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TForm1& Form() { return *form_; }
    TPlayState& S() { return form_->State; }

    // Clicks Start with the clock fixed at `seconds`, then stops the real timer: the tests give
    // the ticks themselves, so that none arrives from real time inside an event pump.
    void StartGame(std::time_t seconds = DefaultSeconds);

    // Puts a falling pair at the given positions, as a spawn would show it (sprites loaded,
    // placed and visible), with GameState gsFalling. The well is left as it is.
    void PlacePair(const TPairAt& pair) { test::PlacePair(*form_, pair); }

    void Tick(int times = 1);
    void KeyDown(toolkit::Word key, toolkit::TShiftState shift = {});
    void KeyUp(toolkit::Word key, toolkit::TShiftState shift = {});

    // Event pumps run since the test began (or since the last ResetPumps).
    [[nodiscard]] long long Pumps() const { return pumps_; }
    void ResetPumps() { pumps_ = 0; }
    // Runs `action` at the start of every event pump, with the pump's number from now (1 is the
    // next one); nullptr stops it.
    void AtEveryPump(std::function<void(long long)> action);
    // Runs `action` at the start of the n-th event pump from now.
    void AtPump(long long n, std::function<void()> action);

    // Whether a visible sprite stands where its block is.
    [[nodiscard]] bool SpriteMatchesBlock(TBlock block);

    static constexpr std::time_t DefaultSeconds = 1'000'000;

private:
    std::unique_ptr<TForm1> form_;
    long long pumps_{0};
    std::function<void(long long)> pumpAction_;
};

} // namespace zuka::test
