// The player's moves on key-down: shifting the falling pair and turning it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/rules_fixture.h"
#include "support/well.h"
#include "toolkit/key_codes.h"

namespace zuka::test {
namespace {

struct Pair {
    int x1, y1, x2, y2;
    friend bool operator==(const Pair&, const Pair&) = default;
    friend void PrintTo(const Pair& p, std::ostream* os) {
        *os << "(" << p.x1 << "," << p.y1 << ") (" << p.x2 << "," << p.y2 << ")";
    }
};

class Moves : public RulesFixture {
protected:
    // A falling pair of kinds 1 and 2 over the given well.
    void Place(const Pair& pair, const std::vector<std::string>& well = {}) {
        PlayFrom(well, {.X1 = pair.x1, .Y1 = pair.y1, .X2 = pair.x2, .Y2 = pair.y2});
    }
    Pair Now() { return {.x1 = S().X1, .y1 = S().Y1, .x2 = S().X2, .y2 = S().Y2}; }
    // Whether both sprites still stand where their blocks are.
    bool SpritesFollow() {
        return SpriteMatchesBlock(TBlock::Block1) && SpriteMatchesBlock(TBlock::Block2);
    }
};

// A well with only cell (c, r) taken.
std::vector<std::string> OnlyCell(int c, int r) {
    return WithCell(WholeWell({}), c, r, '5');
}

struct TurnCase {
    const char* name;
    Pair before;
    Pair after;
    // The cells the turn needs free.
    std::vector<std::pair<int, int>> cells;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class Turn : public Moves, public ::testing::WithParamInterface<TurnCase> {};

// Catches a turn that moves the wrong block, by the wrong amount, or leaves its sprite behind.
TEST_P(Turn, TurnsWhenItsCellsAreFree) {
    Place(GetParam().before);
    KeyDown(toolkit::vk::Up);
    EXPECT_EQ(Now(), GetParam().after);
    EXPECT_TRUE(SpritesFollow());
    EXPECT_EQ(Picture(S().Field), std::vector<std::string>(RowCount, "......"));
}

// Catches a turn that tests the wrong cells, or tries a later case once its own is refused.
TEST_P(Turn, IsRefusedByEachCellItNeeds) {
    for (const auto& [c, r] : GetParam().cells) {
        Place(GetParam().before, OnlyCell(c, r));
        const PlaySnapshot before = Snapshot(Form());
        KeyDown(toolkit::vk::Up);
        EXPECT_EQ(Snapshot(Form()), before) << "cell " << c << "," << r << " taken";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Turn,
    ::testing::Values(
        // Vertical in columns 0 to 4: the lower block goes to the right of the upper one.
        TurnCase{"Case1Block1Lower", {70, 125, 70, 95}, {105, 95, 70, 95}, {{3, 3}, {3, 4}}},
        TurnCase{"Case2Block2Lower", {70, 95, 70, 125}, {70, 95, 105, 95}, {{3, 3}, {3, 4}}},
        TurnCase{"Case1InColumn4", {140, 300, 140, 270}, {175, 270, 140, 270}, {{5, 9}, {5, 10}}},
        // Catches a case 2 bound one column early: column 4 is the last one it turns from.
        TurnCase{"Case2InColumn4", {140, 270, 140, 300}, {140, 270, 175, 270}, {{5, 9}, {5, 10}}},
        // Horizontal: the right block goes on top of the left one.
        TurnCase{"Case3Block1Right", {105, 95, 70, 95}, {70, 65, 70, 95}, {{2, 2}}},
        TurnCase{"Case4Block2Right", {70, 95, 105, 95}, {70, 95, 70, 65}, {{2, 2}}},
        TurnCase{"Case4AtY30", {70, 30, 105, 30}, {70, 30, 70, 0}, {{2, 0}}},
        // Catches a case 3 bound one row late: at Y = 30 row 0 above is still in the well.
        TurnCase{"Case3AtY30", {105, 30, 70, 30}, {70, 0, 70, 30}, {{2, 0}}},
        // Vertical in column 5: the upper block comes down to the left of the lower one.
        TurnCase{"Case5Block1Lower", {175, 125, 175, 95}, {175, 125, 140, 125}, {{4, 5}}},
        TurnCase{"Case6Block2Lower", {175, 95, 175, 125}, {140, 125, 175, 125}, {{4, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A turn of cases 5 and 6 tests one cell only, not the cell beside the lower block where the
// moved block comes to lie.
struct UntestedCase {
    const char* name;
    Pair before;
    Pair after;
    std::pair<int, int> cell;
};

void PrintTo(const UntestedCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnInColumn5 : public Moves, public ::testing::WithParamInterface<UntestedCase> {};

// Catches a turn in column 5 that also tests the lower block's own row in column 4.
TEST_P(TurnInColumn5, GoesAheadWhenTheCellItDoesNotTestIsTaken) {
    const auto [c, r] = GetParam().cell;
    Place(GetParam().before, OnlyCell(c, r));
    KeyDown(toolkit::vk::Up);
    EXPECT_EQ(Now(), GetParam().after);
    EXPECT_TRUE(SpritesFollow());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnInColumn5,
    ::testing::Values(
        UntestedCase{"Case5Block1Lower", {175, 125, 175, 95}, {175, 125, 140, 125}, {4, 4}},
        UntestedCase{"Case6Block2Lower", {175, 95, 175, 125}, {140, 125, 175, 125}, {4, 4}},
        UntestedCase{"Case5OnARowBoundary", {175, 120, 175, 90}, {175, 120, 140, 120}, {4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

class NoTurn : public Moves, public ::testing::WithParamInterface<Pair> {};

// Catches a horizontal pair turned while its upper block would leave the well.
TEST_P(NoTurn, LeavesAHorizontalPairAboveY30) {
    Place(GetParam());
    const PlaySnapshot before = Snapshot(Form());
    KeyDown(toolkit::vk::Up);
    EXPECT_EQ(Snapshot(Form()), before);
}

INSTANTIATE_TEST_SUITE_P(Case7, NoTurn,
                         ::testing::Values(Pair{70, 0, 105, 0}, Pair{70, 29, 105, 29},
                                           Pair{105, 29, 70, 29}, Pair{0, 17, 35, 17}),
                         [](const auto& info) {
                             const Pair& p = info.param;
                             return "Block1At" + std::to_string(p.x1) + "x" + std::to_string(p.y1) +
                                    "Block2At" + std::to_string(p.x2) + "x" + std::to_string(p.y2);
                         });

// Catches turns that do not keep the pair's shape or that drift sideways.
TEST_F(Moves, FourTurnsRestoreTheShapeSixtyPixelsHigher) {
    Place({.x1 = 70, .y1 = 200, .x2 = 105, .y2 = 200});
    for (int i = 0; i < 4; ++i) {
        KeyDown(toolkit::vk::Up);
        EXPECT_TRUE(SpritesFollow()) << "turn " << i + 1;
    }
    EXPECT_EQ(Now(), (Pair{70, 140, 105, 140}));
}

struct ShiftCase {
    const char* name;
    std::vector<std::string> well;
    Pair before;
    toolkit::Word key;
    // The pair's move, 0 when the shift is refused.
    int dx;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.name;
}

class Shift : public Moves, public ::testing::WithParamInterface<ShiftCase> {};

// Catches shifts through a wall or into a covered or next-reached cell, or of one block only.
TEST_P(Shift, MovesThePairOneColumnWhenFree) {
    const ShiftCase& p = GetParam();
    Place(p.before, p.well);
    const PlaySnapshot before = Snapshot(Form());
    KeyDown(p.key);
    if (p.dx == 0) {
        EXPECT_EQ(Snapshot(Form()), before);
        return;
    }
    const Pair b = p.before;
    EXPECT_EQ(Now(), (Pair{b.x1 + p.dx, b.y1, b.x2 + p.dx, b.y2}));
    EXPECT_EQ(Form().Image1L->Left(), before.Sprite1.Left + p.dx);
    EXPECT_EQ(Form().Image2L->Left(), before.Sprite2.Left + p.dx);
    EXPECT_EQ(Form().Image1L->Top(), before.Sprite1.Top);
    EXPECT_EQ(Form().Image2L->Top(), before.Sprite2.Top);
    EXPECT_EQ(S().Field, before.Field);
}

constexpr toolkit::Word Left = toolkit::vk::Left;
constexpr toolkit::Word Right = toolkit::vk::Right;

INSTANTIATE_TEST_SUITE_P(
    Cases, Shift,
    ::testing::Values(
        ShiftCase{"NewPairLeft", {}, {70, 0, 105, 0}, Left, -35},
        ShiftCase{"NewPairRight", {}, {70, 0, 105, 0}, Right, 35},
        ShiftCase{"LeftFromColumn0", {}, {0, 100, 35, 100}, Left, 0},
        ShiftCase{"LeftVerticalInColumn0", {}, {0, 100, 0, 130}, Left, 0},
        // Block 1 to the right of block 2: the wall test must look at block 2 too.
        ShiftCase{"LeftBlock2InColumn0", {}, {35, 100, 0, 100}, Left, 0},
        ShiftCase{"LeftBlock2InColumn0AtRow9", {}, {35, 270, 0, 270}, Left, 0},
        // Catches a wall test one column early, for either block: these pairs reach the wall.
        ShiftCase{"LeftBlock1IntoColumn0", {}, {35, 100, 70, 100}, Left, -35},
        ShiftCase{"LeftBlock2IntoColumn0", {}, {70, 100, 35, 100}, Left, -35},
        ShiftCase{"RightIntoColumn5", {}, {105, 100, 140, 100}, Right, 35},
        ShiftCase{"RightBlock1IntoColumn5", {}, {140, 100, 105, 100}, Right, 35},
        ShiftCase{"RightFromColumn5", {}, {140, 100, 175, 100}, Right, 0},
        ShiftCase{"RightVerticalInColumn5", {}, {175, 100, 175, 130}, Right, 0},
        ShiftCase{"RightBlock2InColumn5AtRow9", {}, {140, 270, 175, 270}, Right, 0},
        ShiftCase{"RightBlock1InColumn5", {}, {175, 100, 140, 100}, Right, 0},
        // A horizontal pair at Y = 60 lies in row 2, but row 3 of the target column counts too.
        ShiftCase{"HorizontalRow2Taken", OnlyCell(1, 2), {70, 60, 105, 60}, Left, 0},
        ShiftCase{"HorizontalRow3Taken", OnlyCell(1, 3), {70, 60, 105, 60}, Left, 0},
        ShiftCase{"HorizontalRow4Taken", OnlyCell(1, 4), {70, 60, 105, 60}, Left, -35},
        ShiftCase{"HorizontalRow3TakenRight", OnlyCell(4, 3), {70, 60, 105, 60}, Right, 0},
        // A vertical pair at 60 and 90 lies in rows 2 and 3; rows 2 to 4 of the target count.
        ShiftCase{"VerticalRow1Taken", OnlyCell(3, 1), {70, 60, 70, 90}, Right, 35},
        ShiftCase{"VerticalRow2Taken", OnlyCell(3, 2), {70, 60, 70, 90}, Right, 0},
        ShiftCase{"VerticalRow3Taken", OnlyCell(3, 3), {70, 60, 70, 90}, Right, 0},
        ShiftCase{"VerticalRow4Taken", OnlyCell(3, 4), {70, 60, 70, 90}, Right, 0},
        ShiftCase{"VerticalRow5Taken", OnlyCell(3, 5), {70, 60, 70, 90}, Right, 35},
        ShiftCase{"VerticalBlock2AboveRow4Taken", OnlyCell(1, 4), {70, 90, 70, 60}, Left, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyPair {
    const char* name;
    toolkit::Word arrow;
    toolkit::Word keypad;
};

void PrintTo(const KeyPair& c, std::ostream* os) {
    *os << c.name;
}

class KeypadKey : public Moves, public ::testing::WithParamInterface<KeyPair> {};

// Catches keypad keys 4, 6 and 5 that are ignored or mapped to another move.
TEST_P(KeypadKey, ActsLikeItsArrow) {
    const Pair start{.x1 = 70, .y1 = 100, .x2 = 105, .y2 = 100};
    Place(start);
    KeyDown(GetParam().arrow);
    const Pair byArrow = Now();
    ASSERT_NE(byArrow, start);
    Place(start);
    KeyDown(GetParam().keypad);
    EXPECT_EQ(Now(), byArrow);
    EXPECT_TRUE(SpritesFollow());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadKey,
                         ::testing::Values(KeyPair{"Left", toolkit::vk::Left, toolkit::vk::Numpad4},
                                           KeyPair{"Right", toolkit::vk::Right,
                                                   toolkit::vk::Numpad6},
                                           KeyPair{"Up", toolkit::vk::Up, toolkit::vk::Numpad5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches modifiers that change or block a move.
TEST_F(Moves, ModifiersChangeNothing) {
    const Pair start{.x1 = 70, .y1 = 100, .x2 = 105, .y2 = 100};
    const toolkit::TShiftState held[] = {
        {.Shift = true}, {.Ctrl = true}, {.Alt = true}, {.Shift = true, .Ctrl = true}};
    for (const toolkit::Word key : {toolkit::vk::Left, toolkit::vk::Right, toolkit::vk::Up}) {
        Place(start);
        KeyDown(key);
        const Pair plain = Now();
        for (const toolkit::TShiftState& shift : held) {
            Place(start);
            KeyDown(key, shift);
            EXPECT_EQ(Now(), plain) << "key " << key;
        }
    }
}

// Catches other keys that move the pair, the drop key acting on key-down among them.
TEST_F(Moves, OtherKeysDoNothing) {
    for (const toolkit::Word key : {toolkit::vk::Down, toolkit::vk::Numpad2, SpaceKey, ReturnKey,
                                    toolkit::vk::Numpad0, toolkit::Word{'A'}}) {
        Place({.x1 = 70, .y1 = 100, .x2 = 105, .y2 = 100});
        const PlaySnapshot before = Snapshot(Form());
        KeyDown(key);
        EXPECT_EQ(Snapshot(Form()), before) << "key " << key;
    }
}

} // namespace
} // namespace zuka::test
