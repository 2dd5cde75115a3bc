// The falling tick: one pixel a tick, the landing of both blocks in one tick, the drop of the
// partner with its event pumps, and where each block ends up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"
#include "support/well.h"

namespace zuka::test {
namespace {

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

void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.name;
}

class SideBySideLanding : public RulesFixture, public ::testing::WithParamInterface<LandingCase> {};

// Catches a landing in the wrong tick or place, or a partner dropped too early or unpumped.
TEST_P(SideBySideLanding, SettlesBothBlocksInOneTick) {
    const LandingCase& p = GetParam();
    PlayFrom(p.well, EntryPair);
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
    EXPECT_EQ(Picture(S().Field), p.after);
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

const std::vector<std::string> Column2ToRow1 = Alternating(1, "..4...", "..5...");
const std::vector<std::string> Columns2And3ToRow1 = Alternating(1, "..45..", "..54..");

INSTANTIATE_TEST_SUITE_P(
    Cases, SideBySideLanding,
    ::testing::Values(
        // On the 330th tick block 1 reaches the floor; block 2 takes only its final step.
        LandingCase{.name = "EmptyWell",
                    .well = {},
                    .ticksBefore = 329,
                    .dropped = 2,
                    .pumps = 0,
                    .firstPumpY = 0,
                    .y1 = 330,
                    .y2 = 330,
                    .after = WholeWell({"..12.."}),
                    .gameOver = false},
        // Block 1 is stopped in row 7 on tick 210; block 2 falls from 209 with 30 pumps.
        LandingCase{.name = "Column2StopsAtRow8",
                    .well = {"..5...", "..4...", "..5...", "..4..."},
                    .ticksBefore = 209,
                    .dropped = 2,
                    .pumps = 30,
                    .firstPumpY = 212,
                    .y1 = 210,
                    .y2 = 330,
                    .after = WholeWell({"..1...", "..5...", "..4...", "..5...", "..42.."}),
                    .gameOver = false},
        LandingCase{.name = "Column3StopsAtRow8",
                    .well = {"...5..", "...4..", "...5..", "...4.."},
                    .ticksBefore = 209,
                    .dropped = 1,
                    .pumps = 30,
                    .firstPumpY = 212,
                    .y1 = 330,
                    .y2 = 210,
                    .after = WholeWell({"...2..", "...5..", "...4..", "...5..", "..14.."}),
                    .gameOver = false},
        // Block 1 rests without moving; block 2 falls the whole well with 83 pumps.
        LandingCase{.name = "Column2FullToRow1",
                    .well = Column2ToRow1,
                    .ticksBefore = 0,
                    .dropped = 2,
                    .pumps = 83,
                    .firstPumpY = 0,
                    .y1 = 0,
                    .y2 = 330,
                    .after = WithCell(Stacked({"..1..."}, Column2ToRow1), 3, 11, '2'),
                    .gameOver = true},
        // Block 2 already rests too: its final step takes it one pixel into row 0.
        LandingCase{.name = "BothColumnsFullToRow1",
                    .well = Columns2And3ToRow1,
                    .ticksBefore = 0,
                    .dropped = 2,
                    .pumps = 0,
                    .firstPumpY = 0,
                    .y1 = 0,
                    .y2 = 1,
                    .after = Stacked({"..12.."}, Columns2And3ToRow1),
                    .gameOver = true},
        // Block 2's entry cell is taken: the pair still enters, and block 2 settles in that
        // cell, one pixel low, in place of the block that was there.
        LandingCase{.name = "Block2ReplacesTheBlockInItsEntryCell",
                    .well = Stacked({"...5.."}, Columns2And3ToRow1),
                    .ticksBefore = 0,
                    .dropped = 2,
                    .pumps = 0,
                    .firstPumpY = 0,
                    .y1 = 0,
                    .y2 = 1,
                    .after = Stacked({"..12.."}, Columns2And3ToRow1),
                    .gameOver = true}),
    [](const auto& info) { return std::string(info.param.name); });

// A vertical pair in column 0 over a block in row 11; block 1 is kind 1, block 2 kind 2.
struct StackedCase {
    const char* name;
    int y1, y2;
    // Where the blocks are stamped, and the well afterwards.
    int stamp1, stamp2;
    std::vector<std::string> after;
};

void PrintTo(const StackedCase& c, std::ostream* os) {
    *os << c.name;
}

class StackedLanding : public RulesFixture, public ::testing::WithParamInterface<StackedCase> {};

// Catches a follower tested against the well, left behind, or kept still when its leader rests.
TEST_P(StackedLanding, FollowerSettlesAboveItsLeader) {
    const StackedCase& p = GetParam();
    PlayFrom({"5....."}, {.X1 = 0, .Y1 = p.y1, .X2 = 0, .Y2 = p.y2});
    Tick();
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(Picture(S().Field, 9), p.after);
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

// A vertical pair in column 0 of an empty well, well above its rest; block 1 is kind 1.
struct FallCase {
    const char* name;
    int y1, y2;
};

void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.name;
}

class StackedFall : public RulesFixture, public ::testing::WithParamInterface<FallCase> {};

// Catches a follower left behind by its falling leader, or a block stepped more than once a tick.
TEST_P(StackedFall, BothBlocksStepOnePixelATick) {
    const FallCase& p = GetParam();
    PlayFrom({}, {.X1 = 0, .Y1 = p.y1, .X2 = 0, .Y2 = p.y2});
    Tick(3);
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(S().Y1, p.y1 + 3);
    EXPECT_EQ(S().Y2, p.y2 + 3);
    EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    EXPECT_TRUE(SpriteMatchesBlock(TBlock::Block1) && SpriteMatchesBlock(TBlock::Block2));
    EXPECT_EQ(Picture(S().Field), WholeWell({}));
    EXPECT_EQ(S().GameState, gsFalling);
}

INSTANTIATE_TEST_SUITE_P(Cases, StackedFall,
                         ::testing::Values(FallCase{"Block1Below", 130, 100},
                                           FallCase{"Block2Below", 100, 130}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pair that already lies in the well with both sprites hidden, as a hard drop leaves it.
struct SettledCase {
    const char* name;
    std::vector<std::string> well;
    int x1, y1, x2, y2;
};

void PrintTo(const SettledCase& c, std::ostream* os) {
    *os << c.name;
}

class SettledPairTick : public RulesFixture, public ::testing::WithParamInterface<SettledCase> {};

// Catches a tick that moves or stamps a settled pair again, or that waits before resolving it.
TEST_P(SettledPairTick, MovesNothingAndResolves) {
    const SettledCase& p = GetParam();
    StartGame();
    SetWell(S(), p.well);
    PaintWell();
    PlaceSettledPair(p.x1, p.y1, p.x2, p.y2);
    const TShot pixels = PlayfieldPixels(Form());
    ResetPumps();
    Tick();
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(Picture(S().Field, RowCount - static_cast<int>(p.well.size())), p.well);
    EXPECT_EQ(FirstDifference(PlayfieldPixels(Form()), pixels), std::nullopt);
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
