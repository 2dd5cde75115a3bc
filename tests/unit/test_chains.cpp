// Clearing and chains: what a landing clears, how the blocks above fall, the score, and the
// next pair or the end of the game.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/score.h"
#include "support/keys.h"
#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"
#include "support/well.h"

namespace zuka::test {
namespace {

constexpr std::int32_t MaxScore = std::numeric_limits<std::int32_t>::max();

struct ScoreCase {
    std::int32_t cleared;
    std::int32_t added;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.cleared << " cleared add " << c.added;
}

class ScoreByCleared : public ::testing::TestWithParam<ScoreCase> {};

// Catches a wrong power or base of the chain bonus, or a score for fewer than four blocks.
TEST_P(ScoreByCleared, AddsFourPlusTwoToTheExcess) {
    EXPECT_EQ(ScoreAfterClear(1000, GetParam().cleared), 1000 + GetParam().added);
    EXPECT_EQ(ScoreAfterClear(0, GetParam().cleared), GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreByCleared,
                         ::testing::Values(ScoreCase{0, 0},
                                           // Catches a score for three cleared, one short.
                                           ScoreCase{3, 0}, ScoreCase{4, 5}, ScoreCase{5, 6},
                                           ScoreCase{6, 8}, ScoreCase{7, 12}, ScoreCase{8, 20},
                                           ScoreCase{9, 36}, ScoreCase{10, 68}, ScoreCase{12, 260},
                                           ScoreCase{34, 4 + (1 << 30)}),
                         [](const auto& info) {
                             return "Cleared" + std::to_string(info.param.cleared);
                         });

struct SaturationCase {
    const char* name;
    std::int32_t score;
    std::int32_t cleared;
    std::int32_t expected;
};

void PrintTo(const SaturationCase& c, std::ostream* os) {
    *os << c.name;
}

class ScoreLimit : public ::testing::TestWithParam<SaturationCase> {};

// Catches a score that wraps to a negative number, or an undefined shift, past 2147483647.
TEST_P(ScoreLimit, StaysAtTheLargestScore) {
    EXPECT_EQ(ScoreAfterClear(GetParam().score, GetParam().cleared), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScoreLimit,
    ::testing::Values(SaturationCase{"JustBelow", MaxScore - 6, 4, MaxScore - 1},
                      SaturationCase{"Exactly", MaxScore - 5, 4, MaxScore},
                      SaturationCase{"JustPast", MaxScore - 3, 4, MaxScore},
                      SaturationCase{"AtTheLimit", MaxScore, 4, MaxScore},
                      SaturationCase{"LargestBonusExactly", MaxScore - (1 << 30) - 4, 34, MaxScore},
                      SaturationCase{"LargestBonusPast", MaxScore - (1 << 30) - 3, 34, MaxScore},
                      SaturationCase{"Cleared35", 0, 35, MaxScore},
                      SaturationCase{"Cleared40", 0, 40, MaxScore},
                      SaturationCase{"WholeWell", MaxScore, 72, MaxScore}),
    [](const auto& info) { return std::string(info.param.name); });

// A falling pair placed just above its resting place, which lands on the next tick.
struct ResolutionCase {
    const char* name;
    std::vector<std::string> well;
    TPairAt pair;
    std::int32_t scoreBefore;
    std::int32_t cleared;
    std::int32_t scoreAfter;
    std::vector<std::string> after;
};

void PrintTo(const ResolutionCase& c, std::ostream* os) {
    *os << c.name;
}

class Resolution : public RulesFixture, public ::testing::WithParamInterface<ResolutionCase> {};

// Catches wrong clears, chains or collapses, a score per step, stale storage or bad repaints.
TEST_P(Resolution, ClearsFallsAndScoresOnce) {
    const ResolutionCase& p = GetParam();
    PlayFrom(p.well, p.pair);
    S().Score = p.scoreBefore;
    Form().EditL->SetText(std::to_string(p.scoreBefore));
    // What an earlier resolution leaves in the working storage; this one must not rely on it.
    S().ClearedTotal = 40;
    S().SeedCount = 7;
    S().KindCount.fill(9);
    Tick();

    EXPECT_EQ(S().ClearedTotal, p.cleared);
    EXPECT_EQ(S().Score, p.scoreAfter);
    EXPECT_EQ(TextOf(*Form().EditL), std::to_string(p.scoreAfter));
    EXPECT_EQ(Picture(S().Field), WholeWell(p.after));
    EXPECT_EQ(CellsShownWrongly(Form()), std::vector<std::string>{});
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    EXPECT_EQ(S().Y1, 0);
    EXPECT_EQ(S().Y2, 0);
}

using ScoreBox = RulesFixture;

// Catches a landing that clears nothing leaving the score box as the player left it: the box is
// editable, and every landing shows the score in it again.
TEST_F(ScoreBox, ALandingThatClearsNothingShowsTheScoreOverWhatWasTyped) {
    ShowActive();
    PlayFrom({"1.....", "1....."},
             {.X1 = 35, .Y1 = 329, .Kind1 = 1, .X2 = 70, .Y2 = 329, .Kind2 = 2});
    S().Score = 10;
    Form().EditL->SetText("10");
    Form().EditL->SetFocus();
    ASSERT_TRUE(HasFocus(*Form().EditL));
    SetCaret(*Form().EditL, 2);
    PressKey(Form(), key::Letter('X'));
    ReleaseKey(Form(), key::Letter('X'));
    ASSERT_EQ(TextOf(*Form().EditL), "10x") << "the player's typing should reach the box";

    Tick();

    EXPECT_EQ(S().ClearedTotal, 0);
    EXPECT_EQ(TextOf(*Form().EditL), "10");
}

// Rows 0 to 2 as given, over columns 2 to 5 filled with kinds 4 and 5 that never group.
std::vector<std::string> OverHighGround(const std::string& row0, const std::string& row1,
                                        const std::string& row2) {
    return Stacked({row0, row1, row2}, Alternating(3, "..4545", "..5454"));
}

// A pair side by side one pixel above row 11, in columns 2 and 3.
constexpr TPairAt OnRow11{.X1 = 70, .Y1 = 329, .Kind1 = 1, .X2 = 105, .Y2 = 329, .Kind2 = 4};

INSTANTIATE_TEST_SUITE_P(
    Landings, Resolution,
    ::testing::Values(
        ResolutionCase{.name = "GroupOf3",
                       .well = {"1.....", "1....."},
                       .pair = {.X1 = 35, .Y1 = 329, .Kind1 = 1, .X2 = 70, .Y2 = 329, .Kind2 = 2},
                       .scoreBefore = 10,
                       .cleared = 0,
                       .scoreAfter = 10,
                       .after = {"1.....", "112..."}},
        ResolutionCase{.name = "GroupOf4",
                       .well = {"1.....", "11...."},
                       .pair = OnRow11,
                       .scoreBefore = 10,
                       .cleared = 4,
                       .scoreAfter = 15,
                       .after = {"...4.."}},
        // The 2s above the cleared 1s fall and form a second group of 4.
        ResolutionCase{.name = "FourThenChainedFour",
                       .well = {"22....", "21....", "11...."},
                       .pair = {.X1 = 70, .Y1 = 299, .Kind1 = 2, .X2 = 70, .Y2 = 329, .Kind2 = 1},
                       .scoreBefore = 0,
                       .cleared = 8,
                       .scoreAfter = 20,
                       .after = {}},
        ResolutionCase{.name = "BothInOneGroupOf5",
                       .well = {"333..."},
                       .pair = {.X1 = 105, .Y1 = 329, .Kind1 = 3, .X2 = 140, .Y2 = 329, .Kind2 = 3},
                       .scoreBefore = 0,
                       .cleared = 5,
                       .scoreAfter = 6,
                       .after = {}},
        ResolutionCase{.name = "GroupsOf4And5",
                       .well = {".....4", "1....4", "11..44"},
                       .pair = OnRow11,
                       .scoreBefore = 0,
                       .cleared = 9,
                       .scoreAfter = 36,
                       .after = {}},
        // 1s, then the fallen 2s, then the fallen 3s; the 5 falls last and stays.
        ResolutionCase{.name = "ChainOfThree",
                       .well = {"..3...", "..3...", "2.25..", "1.23..", "1.13.."},
                       .pair = {.X1 = 35, .Y1 = 299, .Kind1 = 2, .X2 = 35, .Y2 = 329, .Kind2 = 1},
                       .scoreBefore = 0,
                       .cleared = 12,
                       .scoreAfter = 260,
                       .after = {"...5.."}},
        ResolutionCase{.name = "ScoreReachesTheLimit",
                       .well = {"1.....", "11...."},
                       .pair = OnRow11,
                       .scoreBefore = MaxScore - 3,
                       .cleared = 4,
                       .scoreAfter = MaxScore,
                       .after = {"...4.."}},
        // Nothing clears, yet the fall runs once: the 5 hanging over an empty cell comes down.
        ResolutionCase{.name = "FallRunsWhenNothingClears",
                       .well = {"5.....", "......", "4....."},
                       .pair = OnRow11,
                       .scoreBefore = 10,
                       .cleared = 0,
                       .scoreAfter = 10,
                       .after = {"5.....", "4.14.."}},
        // The fall that runs without a clear is measured: the 1 coming down completes a group.
        ResolutionCase{.name = "FallWithoutAClearCompletesAGroup",
                       .well = {"1.....", "......", "11...."},
                       .pair = OnRow11,
                       .scoreBefore = 0,
                       .cleared = 4,
                       .scoreAfter = 5,
                       .after = {"...4.."}},
        // Rows 0 and 1 are never filled by the fall: the 2 in row 0 stays over the emptied row 1.
        ResolutionCase{.name = "Row0StaysOverAnEmptiedRow1",
                       .well = OverHighGround("....2.", "....11", "..4545"),
                       .pair = {.X1 = 70, .Y1 = 29, .Kind1 = 1, .X2 = 105, .Y2 = 29, .Kind2 = 1},
                       .scoreBefore = 0,
                       .cleared = 4,
                       .scoreAfter = 5,
                       .after = OverHighGround("....2.", "......", "..4545")},
        // With row 2 emptied too, the 2 falls from row 0 into row 2.
        ResolutionCase{.name = "Row0FallsIntoAnEmptiedRow2",
                       .well = OverHighGround("....2.", "....11", "..4515"),
                       .pair = {.X1 = 70, .Y1 = 29, .Kind1 = 1, .X2 = 105, .Y2 = 29, .Kind2 = 1},
                       .scoreBefore = 0,
                       .cleared = 5,
                       .scoreAfter = 6,
                       .after = OverHighGround("......", "......", "..4525")}),
    [](const auto& info) { return std::string(info.param.name); });

// The pair enters at the top: block 1 kind 1 in column 2, block 2 kind 2 in column 3.
struct EndCase {
    const char* name;
    std::vector<std::string> well;
    bool over;
    std::int32_t score;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class GameEnd : public RulesFixture, public ::testing::WithParamInterface<EndCase> {};

// Catches game over decided on the wrong cell or time, or without its timer, text and focus.
TEST_P(GameEnd, OnlyABlockLeftInTheEntryCellEndsTheGame) {
    const EndCase& p = GetParam();
    ShowActive();
    PlayFrom(p.well, EntryPair);
    const toolkit::TRect text{.Left = 11, .Top = 160, .Right = FieldWidth, .Bottom = 200};
    const int redBefore = RedPixels(Form(), text);
    // No real tick can run before the end of the test: the landing pumps no events.
    Form().TimerL->SetEnabled(true);
    ResetPumps();
    Tick();
    const bool timerOn = Running(*Form().TimerL);
    Form().TimerL->SetEnabled(false);

    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(S().Score, p.score);
    EXPECT_EQ(TextOf(*Form().EditL), std::to_string(p.score));
    EXPECT_EQ(FirstDifference(ShownPlayfield(Form()), PlayfieldWithSprites(Form())), std::nullopt)
        << "the window shows another field than the game left";
    if (p.over) {
        EXPECT_FALSE(timerOn);
        EXPECT_EQ(S().GameState, gsOver);
        EXPECT_GT(RedPixels(Form(), text), redBefore + 100) << "no game-over text";
        EXPECT_TRUE(HasFocus(*Form().Button1));
        EXPECT_FALSE(Form().Image1L->Visible() || Form().Image2L->Visible());
        EXPECT_EQ(S().Y1, 0);
        EXPECT_EQ(S().Y2, 1);
    } else {
        EXPECT_TRUE(timerOn);
        EXPECT_EQ(S().GameState, gsFalling);
        EXPECT_EQ(RedPixels(Form(), text), redBefore);
        EXPECT_TRUE(HasFocus(*Form().EditL));
        // The next pair stands at the entry even where block 2's entry cell is taken.
        EXPECT_EQ(S().Field[3][0], 2);
        EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
        EXPECT_TRUE(SpriteMatchesBlock(TBlock::Block1) && SpriteMatchesBlock(TBlock::Block2));
        EXPECT_EQ(S().X1, 70);
        EXPECT_EQ(S().Y1, 0);
        EXPECT_EQ(S().X2, 105);
        EXPECT_EQ(S().Y2, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GameEnd,
    ::testing::Values(
        // Both blocks come to rest in row 0 and nothing clears.
        EndCase{"EntryCellTaken", Stacked({"......"}, Alternating(1, "..45..", "..54..")), true, 0},
        // Block 1 completes a group of 4 in rows 0 and 1 and is cleared with it; block 2 stays
        // in row 0 of column 3.
        EndCase{"EntryCellCleared",
                Stacked({"11....", "1.45.."}, Alternating(2, "4545..", "5454..")), false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

class LargestCollapse : public RulesFixture {};

// Catches a seed list too small for the largest collapse, ten moves in every column.
TEST_F(LargestCollapse, KeepsASeedForEachOfSixtyMovedBlocks) {
    StartGame();
    std::vector<std::string> rows = Alternating(0, "232323", "323232");
    rows[RowCount - 1] = "111111";
    SetWell(S(), rows);
    PaintWell();
    PlaceSettledPair(70, BottomY, 105, BottomY);
    // A seed list that overflows throws out of the tick, which fails the test by itself.
    Tick();

    EXPECT_EQ(S().ClearedTotal, 6);
    EXPECT_EQ(S().Score, 8);
    const std::vector<std::string> after =
        Stacked({"232323", "......"}, Alternating(2, "323232", "232323"));
    EXPECT_EQ(Picture(S().Field), after);
    ASSERT_EQ(S().SeedCount, 60);
    int i = 0;
    for (int r = RowCount - 1; r >= 2; --r) {
        for (int c = 0; c < ColumnCount; ++c, ++i) {
            EXPECT_EQ(S().Seeds.Xs[i], c * CellWidth) << "seed " << i;
            EXPECT_EQ(S().Seeds.Ys[i], r * CellHeight) << "seed " << i;
            EXPECT_EQ(S().Seeds.Kinds[i], S().Field[c][r]) << "seed " << i;
        }
    }
    // Row 0 still holds a block at the entry.
    EXPECT_EQ(S().GameState, gsOver);
}

} // namespace
} // namespace zuka::test
