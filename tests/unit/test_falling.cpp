// The falling tick: one pixel a tick, the landing of both blocks in one tick, the drop of the
// partner with its event pumps, and where each block ends up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rules_fixture.h"
#include "support/well.h"

namespace zuka::test {
namespace {

// Rows `top` to 11: `even` on even rows, `odd` on odd ones (kinds 4 and 5 here, which never group).
std::vector<std::string> Filled(int top, const std::string& even, const std::string& odd) {
    std::vector<std::string> rows;
    for (int r = top; r < RowCount; ++r) {
        rows.push_back(r % 2 == 0 ? even : odd);
    }
    return rows;
}

struct PhaseCase {
    const char* name;
    bool started;
    TGameState phase;
};

class TickOutsideFalling : public RulesFixture, public ::testing::WithParamInterface<PhaseCase> {};

// Catches a tick that acts before the first Start, during a drop or after game over.
TEST_P(TickOutsideFalling, ChangesNothing) {
    if (GetParam().started) {
        StartGame();
        Tick(40);
        S().GameState = GetParam().phase;
    }
    const PlaySnapshot before = Snapshot(Form());
    const QImage pixels = PlayfieldPixels(Form());
    Tick(3);
    EXPECT_EQ(Snapshot(Form()), before);
    EXPECT_EQ(PlayfieldPixels(Form()), pixels);
    EXPECT_EQ(Pumps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, TickOutsideFalling,
                         ::testing::Values(PhaseCase{"Idle", false, gsIdle},
                                           PhaseCase{"Busy", true, gsBusy},
                                           PhaseCase{"Over", true, gsOver}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pair entering side by side (block 1 kind 1 in column 2, block 2 kind 2 in column 3) that
// lands on the tick after `ticksBefore` ticks.
struct LandingCase {
    const char* name;
    std::vector<std::string> well;
    int ticksBefore;
    // The block that rests first is settled at once; its partner (0: none needs it) is dropped.
    int dropped;
    long long pumps;
    int firstPumpY;
    int y1, y2;
    std::vector<std::string> after;
    bool gameOver;
};

class SideBySideLanding : public RulesFixture, public ::testing::WithParamInterface<LandingCase> {};

// Catches a landing in the wrong tick or place, or a partner dropped too early or unpumped.
TEST_P(SideBySideLanding, SettlesBothBlocksInOneTick) {
    const LandingCase& p = GetParam();
    StartGame();
    SetWell(S(), p.well);
    PaintWell();
    PlacePair(70, 0, 1, 105, 0, 2);
    Tick(p.ticksBefore);
    ASSERT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    ASSERT_EQ(S().Y1, p.ticksBefore);
    ASSERT_EQ(S().Y2, p.ticksBefore);

    std::vector<int> pumpYs;
    int settledFirst = 0;
    AtEveryPump([&](long long) {
        const bool block1Dropped = p.dropped == 1;
        const TBlockRef moving = Form().Block(block1Dropped ? TBlock::Block1 : TBlock::Block2);
        const TBlockRef rested = Form().Block(block1Dropped ? TBlock::Block2 : TBlock::Block1);
        pumpYs.push_back(moving.Y);
        EXPECT_TRUE(SpriteMatchesBlock(block1Dropped ? TBlock::Block1 : TBlock::Block2));
        if (!rested.Sprite.Visible() &&
            S().Field[rested.X / CellWidth][rested.Y / CellHeight] == rested.Kind) {
            ++settledFirst;
        }
        EXPECT_EQ(S().GameState, gsBusy);
    });
    ResetPumps();
    Tick();

    EXPECT_EQ(Pumps(), p.pumps);
    EXPECT_EQ(settledFirst, p.pumps) << "the first block was not settled before the drop";
    if (!pumpYs.empty()) {
        EXPECT_EQ(pumpYs.front(), p.firstPumpY);
        for (std::size_t i = 1; i < pumpYs.size(); ++i) {
            EXPECT_EQ(pumpYs[i], pumpYs[i - 1] + 4) << "pump " << i;
        }
    }
    EXPECT_EQ(WellPicture(S()), p.after);
    EXPECT_TRUE(StampedAt(Form(), 1, 70, p.y1));
    EXPECT_TRUE(StampedAt(Form(), 2, 105, p.y2));
    if (p.gameOver) {
        EXPECT_EQ(S().GameState, gsOver);
        EXPECT_EQ(S().Y1, p.y1);
        EXPECT_EQ(S().Y2, p.y2);
    } else {
        // The landing was resolved in the same tick: the next pair stands at the top.
        EXPECT_EQ(S().GameState, gsFalling);
        EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
        EXPECT_EQ(S().Y1, 0);
        EXPECT_EQ(S().Y2, 0);
    }
}

std::vector<std::string> WithRows(std::vector<std::string> top,
                                  const std::vector<std::string>& bottom) {
    top.insert(top.end(), bottom.begin(), bottom.end());
    return top;
}

// A whole picture of the well with cell (c, r) set to `kind`.
std::vector<std::string> Put(std::vector<std::string> rows, int c, int r, char kind) {
    rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = kind;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideBySideLanding,
    ::testing::Values(
        // On the 330th tick block 1 reaches the floor; block 2 takes only its final step.
        LandingCase{"EmptyWell",
                    {},
                    329,
                    2,
                    0,
                    0,
                    330,
                    330,
                    WithRows(std::vector<std::string>(11, "......"), {"..12.."}),
                    false},
        // Block 1 is stopped in row 7 on tick 210; block 2 falls from 209 with 30 pumps.
        LandingCase{"Column2StopsAtRow8",
                    {"..5...", "..4...", "..5...", "..4..."},
                    209,
                    2,
                    30,
                    212,
                    210,
                    330,
                    WithRows(std::vector<std::string>(7, "......"),
                             {"..1...", "..5...", "..4...", "..5...", "..42.."}),
                    false},
        LandingCase{"Column3StopsAtRow8",
                    {"...5..", "...4..", "...5..", "...4.."},
                    209,
                    1,
                    30,
                    212,
                    330,
                    210,
                    WithRows(std::vector<std::string>(7, "......"),
                             {"...2..", "...5..", "...4..", "...5..", "..14.."}),
                    false},
        // Block 1 rests without moving; block 2 falls the whole well with 83 pumps.
        LandingCase{"Column2FullToRow1", Filled(1, "..4...", "..5..."), 0, 2, 83, 0, 0, 330,
                    Put(WithRows({"..1..."}, Filled(1, "..4...", "..5...")), 3, 11, '2'), true},
        // Block 2 already rests too: its final step takes it one pixel into row 0.
        LandingCase{"BothColumnsFullToRow1", Filled(1, "..45..", "..54.."), 0, 2, 0, 0, 0, 1,
                    WithRows({"..12.."}, Filled(1, "..45..", "..54..")), true}),
    [](const auto& info) { return std::string(info.param.name); });

// A vertical pair in column 0 over a block in row 11; block 1 is kind 1, block 2 kind 2.
struct StackedCase {
    const char* name;
    int y1, y2;
    // Where the blocks are stamped, and the well afterwards.
    int stamp1, stamp2;
    std::vector<std::string> after;
};

class StackedLanding : public RulesFixture, public ::testing::WithParamInterface<StackedCase> {};

// Catches a follower tested against the well, left behind, or kept still when its leader rests.
TEST_P(StackedLanding, FollowerSettlesAboveItsLeader) {
    const StackedCase& p = GetParam();
    StartGame();
    SetWell(S(), {"5....."});
    PaintWell();
    PlacePair(0, p.y1, 1, 0, p.y2, 2);
    ResetPumps();
    Tick();
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(WellPictureFrom(S(), 9), p.after);
    EXPECT_TRUE(StampedAt(Form(), 1, 0, p.stamp1));
    EXPECT_TRUE(StampedAt(Form(), 2, 0, p.stamp2));
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_EQ(S().Y1, 0) << "the landing was not resolved in its tick";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackedLanding,
    ::testing::Values(
        // The leader rests as the tick begins: the follower still moves one pixel, 29 above.
        StackedCase{"Block1BelowResting", 300, 270, 300, 271, {"2.....", "1.....", "5....."}},
        StackedCase{"Block2BelowResting", 270, 300, 271, 300, {"1.....", "2.....", "5....."}},
        // The leader's last step: both move one pixel and the follower is one row above.
        StackedCase{"Block1BelowLastStep", 299, 269, 300, 270, {"2.....", "1.....", "5....."}},
        StackedCase{"Block2BelowLastStep", 269, 299, 270, 300, {"1.....", "2.....", "5....."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A pair that already lies in the well with both sprites hidden, as a hard drop leaves it.
struct SettledCase {
    const char* name;
    std::vector<std::string> well;
    int x1, y1, x2, y2;
};

class SettledPairTick : public RulesFixture, public ::testing::WithParamInterface<SettledCase> {};

// Catches a tick that moves or stamps a settled pair again, or that waits before resolving it.
TEST_P(SettledPairTick, MovesNothingAndResolves) {
    const SettledCase& p = GetParam();
    StartGame();
    SetWell(S(), p.well);
    PaintWell();
    PlaceSettledPair(p.x1, p.y1, p.x2, p.y2);
    const QImage pixels = PlayfieldPixels(Form());
    ResetPumps();
    Tick();
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(WellPictureFrom(S(), RowCount - static_cast<int>(p.well.size())), p.well);
    EXPECT_EQ(PlayfieldPixels(Form()), pixels);
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    EXPECT_EQ(S().Y1, 0);
    EXPECT_EQ(S().X1, 70);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettledPairTick,
    ::testing::Values(SettledCase{"SideBySide", {"..12.."}, 70, 330, 105, 330},
                      SettledCase{"Stacked", {"1.....", "2....."}, 0, 300, 0, 330},
                      SettledCase{"Uneven", {"...2..", "...5..", "..15.."}, 70, 330, 105, 270}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuka::test
