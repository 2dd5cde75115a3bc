// The game's state: one plain record of the well, the falling pair, the score and the working
// storage of a resolution, with the constants and codes the rules are written in.
#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace toolkit {
class TImage;
}

namespace zuka {

// Width and height of a cell and of a block picture, in pixels.
constexpr int CellWidth = 35;
constexpr int CellHeight = 30;
// Columns 0 to 5, left to right; playable rows 0 to 11, top to bottom.
constexpr int ColumnCount = 6;
constexpr int RowCount = 12;
// The row below the well, always solid once a game has started.
constexpr int FloorRow = 12;
// The top edge of a block lying in row 11, on the floor.
constexpr int BottomY = (RowCount - 1) * CellHeight;
// The number of kinds of block, 1 to 5.
constexpr int KindTotal = 5;

// Where the two blocks of every pair enter the well, in row 0: block 1 in this column, block 2
// in the next. A block left in block 1's entry cell after a landing ends the game.
constexpr int EntryColumn = 2;
constexpr int EntryX1 = EntryColumn * CellWidth;
constexpr int EntryX2 = (EntryColumn + 1) * CellWidth;

// The drop loops run the event pump before every step from a Y that is a multiple of this.
constexpr int PumpEvery = 4;

// Groups of this many blocks or more vanish.
constexpr int ClearSize = 4;
// A collapse fills target rows 11 up to this one; rows 0 and 1 are never filled.
constexpr int TopTargetRow = 2;
// One collapse moves at most one block into each cell of its target rows.
constexpr int SeedCapacity = (RowCount - TopTargetRow) * ColumnCount;

constexpr int FieldWidth = ColumnCount * CellWidth;
constexpr int FieldHeight = RowCount * CellHeight;

// The phase of the game; the tick and the keys act only in gsFalling.
enum class TGameState : std::int32_t { gsIdle = 0, gsFalling = 1, gsBusy = 2, gsOver = 3 };
using enum TGameState;

// The neighbour that a step of group marking tries.
enum class TMarkDirection : std::int32_t {
    mdAll = 0,
    mdDown = 1,
    mdLeft = 2,
    mdUp = 3,
    mdRight = 4
};
using enum TMarkDirection;

// The two blocks of the falling pair.
enum class TBlock { Block1 = 1, Block2 = 2 };

// Indexed column first: Field[c][r]. Row 12 is the floor. 0 is empty, 1 to 5 a block's kind.
using TField = std::array<std::array<std::int32_t, RowCount + 1>, ColumnCount>;
// The group being measured: 0, or the group's kind. No floor row.
using TMarks = std::array<std::array<std::int32_t, RowCount>, ColumnCount>;

// The blocks whose groups are measured next, side by side: kind, x and y of entry i.
struct TSeeds {
    std::array<std::int32_t, SeedCapacity> Kinds{};
    std::array<std::int32_t, SeedCapacity> Xs{};
    std::array<std::int32_t, SeedCapacity> Ys{};
};

struct TPlayState {
    TGameState GameState{gsIdle};
    TField Field{};

    // The falling pair: left and top edges in field pixels, and kinds 1 to 5.
    std::int32_t X1{};
    std::int32_t Y1{};
    std::int32_t Kind1{};
    std::int32_t X2{};
    std::int32_t Y2{};
    std::int32_t Kind2{};

    std::int32_t Score{};
    // How many backgrounds have been loaded; the next one is JPEG(n mod 5 + 1).
    std::int32_t PictureCounter{};
    // The template picture of each kind, 1 to 5; entry 0 is unused.
    std::array<toolkit::TImage*, KindTotal + 1> KindImage{};

    // Working storage of one resolution; it means nothing between resolutions.
    TMarks Marks{};
    std::array<std::int32_t, KindTotal + 1> KindCount{};
    std::int32_t ClearedTotal{};
    TSeeds Seeds{};
    std::int32_t SeedCount{};

    // Deals the kinds; seeded from the calendar clock at every Start.
    std::minstd_rand Random;
};

} // namespace zuka
