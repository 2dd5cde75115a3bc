// Whole games played headless from Start with ticks only, checking the invariants after every
// tick.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"
#include "support/shown.h"

namespace zuka::test {
namespace {

class WholeGame : public GameFixture, public ::testing::WithParamInterface<std::time_t> {};

// Catches any rule that corrupts the well, loses a sprite or leaves half a pair settled.
TEST_P(WholeGame, PlaysToGameOverKeepingTheInvariants) {
    StartGame(GetParam());
    int ticks = 0;
    int pairs = 1;
    std::int32_t lastScore = 0;
    // An empty well takes 330 ticks a pair; 72 cells hold at most 36 pairs before the entry fills.
    constexpr int TickLimit = 400 * 200;
    while (S().GameState != gsOver && ticks < TickLimit) {
        const int y1 = S().Y1;
        const bool wasFalling = Form().Image1L->Visible();
        Tick();
        ++ticks;
        if (!wasFalling || S().Y1 < y1) {
            ++pairs;
        }
        for (int c = 0; c < ColumnCount; ++c) {
            for (int r = 0; r < RowCount; ++r) {
                ASSERT_GE(S().Field[c][r], 0) << "cell " << c << "," << r << " tick " << ticks;
                ASSERT_LE(S().Field[c][r], KindTotal) << "cell " << c << "," << r;
            }
            ASSERT_EQ(S().Field[c][FloorRow], 1) << "floor of column " << c;
        }
        ASSERT_EQ(Form().Image1L->Visible(), Form().Image2L->Visible()) << "tick " << ticks;
        if (Form().Image1L->Visible()) {
            ASSERT_TRUE(SpriteMatchesBlock(TBlock::Block1)) << "tick " << ticks;
            ASSERT_TRUE(SpriteMatchesBlock(TBlock::Block2)) << "tick " << ticks;
        }
        ASSERT_GE(S().Score, lastScore);
        lastScore = S().Score;
        ASSERT_EQ(TextOf(*Form().EditL), std::to_string(S().Score));
    }
    EXPECT_EQ(S().GameState, gsOver);
    EXPECT_NE(S().Field[2][0], 0);
    EXPECT_FALSE(Form().Image1L->Visible());
    EXPECT_GT(pairs, 6);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, ::testing::Values(1, 2, 1'700'000'000, 1'765'000'123),
                         [](const auto& info) { return "Second" + std::to_string(info.param); });

} // namespace
} // namespace zuka::test
