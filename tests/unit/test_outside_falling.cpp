// The guard of the tick and of both key handlers: outside gsFalling (before the first Start,
// during a drop, after game over) none of them changes anything.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"
#include "toolkit/key_codes.h"

namespace zuka::test {
namespace {

// The handler that an event reaches.
enum class TEvent { Tick, KeyDown, KeyUp };

struct TOutsideCase {
    const char* Name;
    TEvent Event;
    // Whether a game was started and a pair put falling in mid-well before the phase was set;
    // without it the window is as start-up leaves it.
    bool Placed;
    TGameState Phase;
};

void PrintTo(const TOutsideCase& c, std::ostream* os) {
    *os << c.Name;
}

class OutsideFalling : public RulesFixture, public ::testing::WithParamInterface<TOutsideCase> {
protected:
    // Three ticks, or every key the handler acts on.
    void Deliver(TEvent event) {
        if (event == TEvent::Tick) {
            Tick(3);
        } else if (event == TEvent::KeyDown) {
            for (const toolkit::Word key :
                 {toolkit::vk::Left, toolkit::vk::Right, toolkit::vk::Up, toolkit::vk::Numpad4,
                  toolkit::vk::Numpad6, toolkit::vk::Numpad5}) {
                KeyDown(key);
            }
        } else {
            KeyUp(toolkit::vk::Down);
            KeyUp(toolkit::vk::Numpad2);
        }
    }
};

// Catches a tick or a key that acts before the first Start, inside a drop or after game over.
TEST_P(OutsideFalling, ChangesNothing) {
    const TOutsideCase& p = GetParam();
    if (p.Placed) {
        PlayFrom({"..45..", "..54.."}, {.X1 = 70, .Y1 = 100, .X2 = 105, .Y2 = 100});
        S().GameState = p.Phase;
    }
    ASSERT_EQ(S().GameState, p.Phase);
    const PlaySnapshot before = Snapshot(Form());
    const TShot pixels = PlayfieldPixels(Form());
    ResetPumps();
    Deliver(p.Event);
    EXPECT_EQ(Snapshot(Form()), before);
    EXPECT_EQ(FirstDifference(PlayfieldPixels(Form()), pixels), std::nullopt);
    EXPECT_EQ(Pumps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, OutsideFalling,
    ::testing::Values(
        TOutsideCase{.Name = "TickBeforeTheFirstStart",
                     .Event = TEvent::Tick,
                     .Placed = false,
                     .Phase = gsIdle},
        TOutsideCase{.Name = "TickIdle", .Event = TEvent::Tick, .Placed = true, .Phase = gsIdle},
        TOutsideCase{.Name = "TickBusy", .Event = TEvent::Tick, .Placed = true, .Phase = gsBusy},
        TOutsideCase{.Name = "TickOver", .Event = TEvent::Tick, .Placed = true, .Phase = gsOver},
        TOutsideCase{.Name = "KeyDownBeforeTheFirstStart",
                     .Event = TEvent::KeyDown,
                     .Placed = false,
                     .Phase = gsIdle},
        TOutsideCase{
            .Name = "KeyDownIdle", .Event = TEvent::KeyDown, .Placed = true, .Phase = gsIdle},
        TOutsideCase{
            .Name = "KeyDownBusy", .Event = TEvent::KeyDown, .Placed = true, .Phase = gsBusy},
        TOutsideCase{
            .Name = "KeyDownOver", .Event = TEvent::KeyDown, .Placed = true, .Phase = gsOver},
        TOutsideCase{.Name = "KeyUpBeforeTheFirstStart",
                     .Event = TEvent::KeyUp,
                     .Placed = false,
                     .Phase = gsIdle},
        TOutsideCase{.Name = "KeyUpIdle", .Event = TEvent::KeyUp, .Placed = true, .Phase = gsIdle},
        TOutsideCase{.Name = "KeyUpBusy", .Event = TEvent::KeyUp, .Placed = true, .Phase = gsBusy},
        TOutsideCase{.Name = "KeyUpOver", .Event = TEvent::KeyUp, .Placed = true, .Phase = gsOver}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zuka::test
