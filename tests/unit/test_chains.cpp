// Clearing and chains: what a landing clears, how the blocks above fall, the score, and the
// next pair or the end of the game.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/score.h"
#include "support/rules_fixture.h"
#include "support/shown_exceptions.h"
#include "support/well.h"

namespace zuka::test {
namespace {

constexpr std::int32_t MaxScore = std::numeric_limits<std::int32_t>::max();

std::vector<std::string> WholeWell(std::vector<std::string> rows) {
    rows.insert(rows.begin(), static_cast<std::size_t>(RowCount) - rows.size(), "......");
    return rows;
}

// Rows `top` to 11 of a picture whose other rows are given: every row from `top` down is
// `even` or `odd` by the parity of its number.
std::vector<std::string> WithFill(std::vector<std::string> rows, int top, const std::string& even,
                                  const std::string& odd) {
    for (int r = top; r < RowCount; ++r) {
        rows.push_back(r % 2 == 0 ? even : odd);
    }
    return rows;
}

struct ScoreCase {
    std::int32_t cleared;
    std::int32_t added;
};

class ScoreByCleared : public ::testing::TestWithParam<ScoreCase> {};

// Catches a wrong power or base of the chain bonus, or a score for fewer than four blocks.
TEST_P(ScoreByCleared, AddsFourPlusTwoToTheExcess) {
    EXPECT_EQ(ScoreAfterClear(1000, GetParam().cleared), 1000 + GetParam().added);
    EXPECT_EQ(ScoreAfterClear(0, GetParam().cleared), GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoreByCleared,
                         ::testing::Values(ScoreCase{0, 0}, ScoreCase{4, 5}, ScoreCase{5, 6},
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
    int x1, y1, kind1, x2, y2, kind2;
    std::int32_t scoreBefore;
    std::int32_t cleared;
    std::int32_t scoreAfter;
    std::vector<std::string> after;
};

class Resolution : public RulesFixture, public ::testing::WithParamInterface<ResolutionCase> {};

// Catches wrong clears, chains or collapses, a score per step, stale storage or bad repaints.
TEST_P(Resolution, ClearsFallsAndScoresOnce) {
    const ResolutionCase& p = GetParam();
    StartGame();
    SetWell(S(), p.well);
    PaintWell();
    PlacePair(p.x1, p.y1, p.kind1, p.x2, p.y2, p.kind2);
    S().Score = p.scoreBefore;
    Form().EditL->SetText(std::to_string(p.scoreBefore));
    // What an earlier resolution leaves in the working storage; this one must not rely on it.
    S().ClearedTotal = 40;
    S().SeedCount = 7;
    S().KindCount.fill(9);
    Tick();

    EXPECT_EQ(S().ClearedTotal, p.cleared);
    EXPECT_EQ(S().Score, p.scoreAfter);
    EXPECT_EQ(Form().EditL->Text(), std::to_string(p.scoreAfter));
    EXPECT_EQ(WellPicture(S()), WholeWell(p.after));
    EXPECT_EQ(CellsShownWrongly(Form()), std::vector<std::string>{});
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    EXPECT_EQ(S().Y1, 0);
    EXPECT_EQ(S().Y2, 0);
}

// Rows 0 to 2 as given, over columns 2 to 5 filled with kinds 4 and 5 that never group.
std::vector<std::string> OverHighGround(const std::string& row0, const std::string& row1,
                                        const std::string& row2) {
    return WithFill({row0, row1, row2}, 3, "..4545", "..5454");
}

INSTANTIATE_TEST_SUITE_P(
    Landings, Resolution,
    ::testing::Values(
        ResolutionCase{"GroupOf3",
                       {"1.....", "1....."},
                       35,
                       329,
                       1,
                       70,
                       329,
                       2,
                       10,
                       0,
                       10,
                       {"1.....", "112..."}},
        ResolutionCase{
            "GroupOf4", {"1.....", "11...."}, 70, 329, 1, 105, 329, 4, 10, 4, 15, {"...4.."}},
        // The 2s above the cleared 1s fall and form a second group of 4.
        ResolutionCase{"FourThenChainedFour",
                       {"22....", "21....", "11...."},
                       70,
                       299,
                       2,
                       70,
                       329,
                       1,
                       0,
                       8,
                       20,
                       {}},
        ResolutionCase{"BothInOneGroupOf5", {"333..."}, 105, 329, 3, 140, 329, 3, 0, 5, 6, {}},
        ResolutionCase{
            "GroupsOf4And5", {".....4", "1....4", "11..44"}, 70, 329, 1, 105, 329, 4, 0, 9, 36, {}},
        // 1s, then the fallen 2s, then the fallen 3s; the 5 falls last and stays.
        ResolutionCase{"ChainOfThree",
                       {"..3...", "..3...", "2.25..", "1.23..", "1.13.."},
                       35,
                       299,
                       2,
                       35,
                       329,
                       1,
                       0,
                       12,
                       260,
                       {"...5.."}},
        ResolutionCase{"ScoreReachesTheLimit",
                       {"1.....", "11...."},
                       70,
                       329,
                       1,
                       105,
                       329,
                       4,
                       MaxScore - 3,
                       4,
                       MaxScore,
                       {"...4.."}},
        // Rows 0 and 1 are never filled by the fall: the 2 in row 0 stays over the emptied row 1.
        ResolutionCase{"Row0StaysOverAnEmptiedRow1", OverHighGround("....2.", "....11", "..4545"),
                       70, 29, 1, 105, 29, 1, 0, 4, 5,
                       OverHighGround("....2.", "......", "..4545")},
        // With row 2 emptied too, the 2 falls from row 0 into row 2.
        ResolutionCase{"Row0FallsIntoAnEmptiedRow2", OverHighGround("....2.", "....11", "..4515"),
                       70, 29, 1, 105, 29, 1, 0, 5, 6,
                       OverHighGround("......", "......", "..4525")}),
    [](const auto& info) { return std::string(info.param.name); });

// The pair enters at the top: block 1 kind 1 in column 2, block 2 kind 2 in column 3.
struct EndCase {
    const char* name;
    std::vector<std::string> well;
    bool over;
    std::int32_t score;
};

class GameEnd : public RulesFixture, public ::testing::WithParamInterface<EndCase> {};

// Catches game over decided on the wrong cell or time, or without its timer, text and focus.
TEST_P(GameEnd, OnlyABlockLeftInTheEntryCellEndsTheGame) {
    const EndCase& p = GetParam();
    ShowActive();
    StartGame();
    SetWell(S(), p.well);
    PaintWell();
    PlacePair(70, 0, 1, 105, 0, 2);
    const vcl::TRect text = vcl::Rect(11, 160, FieldWidth, 200);
    const int redBefore = RedPixels(Form(), text);
    // No real tick can run before the end of the test: the landing pumps no events.
    Form().TimerL->SetEnabled(true);
    ResetPumps();
    Tick();
    const bool timerOn = Form().TimerL->Enabled();
    Form().TimerL->SetEnabled(false);

    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(S().Score, p.score);
    EXPECT_EQ(Form().EditL->Text(), std::to_string(p.score));
    if (p.over) {
        EXPECT_FALSE(timerOn);
        EXPECT_EQ(S().GameState, gsOver);
        EXPECT_GT(RedPixels(Form(), text), redBefore + 100) << "no game-over text";
        EXPECT_TRUE(Form().Button1->Focused());
        EXPECT_FALSE(Form().Image1L->Visible() || Form().Image2L->Visible());
        EXPECT_EQ(S().Y1, 0);
        EXPECT_EQ(S().Y2, 1);
    } else {
        EXPECT_TRUE(timerOn);
        EXPECT_EQ(S().GameState, gsFalling);
        EXPECT_EQ(RedPixels(Form(), text), redBefore);
        EXPECT_TRUE(Form().EditL->Focused());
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
        EndCase{"EntryCellTaken", WithFill({"......"}, 1, "..45..", "..54.."), true, 0},
        // Block 1 completes a group of 4 in rows 0 and 1 and is cleared with it; block 2 stays
        // in row 0 of column 3.
        EndCase{"EntryCellCleared", WithFill({"11....", "1.45.."}, 2, "4545..", "5454.."), false,
                5}),
    [](const auto& info) { return std::string(info.param.name); });

class LargestCollapse : public RulesFixture {};

// Catches a seed list too small for the largest collapse, ten moves in every column.
TEST_F(LargestCollapse, KeepsASeedForEachOfSixtyMovedBlocks) {
    StartGame();
    std::vector<std::string> rows = WithFill({}, 0, "232323", "323232");
    rows[RowCount - 1] = "111111";
    SetWell(S(), rows);
    PaintWell();
    PlaceSettledPair(70, BottomY, 105, BottomY);
    Tick();

    EXPECT_TRUE(ShownExceptions().empty());
    EXPECT_EQ(S().ClearedTotal, 6);
    EXPECT_EQ(S().Score, 8);
    std::vector<std::string> after = WithFill({"232323", "......"}, 2, "323232", "232323");
    EXPECT_EQ(WellPicture(S()), after);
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
