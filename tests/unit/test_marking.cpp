// Group marking: which cells a measurement marks and how many it counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rules_fixture.h"
#include "support/well.h"

namespace zuka::test {
namespace {

// Pads a picture of the highest rows with empty rows below, to a whole well.
std::vector<std::string> FromTop(std::vector<std::string> rows) {
    rows.resize(static_cast<std::size_t>(RowCount), "......");
    return rows;
}

std::vector<std::string> Rows(int count, const std::string& row) {
    return {static_cast<std::size_t>(count), row};
}

struct MarkCase {
    const char* name;
    std::vector<std::string> well;
    int column, row;
    // The kind measured; the start cell's kind when 0.
    int kind;
    std::vector<std::string> marks;
    int count;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

class Marking : public RulesFixture, public ::testing::WithParamInterface<MarkCase> {
protected:
    void Measure(int kind, int column, int row) {
        Form().MeasureGroup(kind, column * CellWidth, row * CellHeight);
    }
};

// Catches a fill that misses or adds cells (diagonals, floor, edges) or keeps earlier marks.
TEST_P(Marking, MarksExactlyTheGroup) {
    const MarkCase& p = GetParam();
    StartGame();
    SetWell(S(), p.well);
    const int kind = p.kind != 0 ? p.kind : S().Field[p.column][p.row];
    // What an earlier measurement of the same kind could have left behind.
    for (auto& column : S().Marks) {
        column.fill(kind);
    }
    S().KindCount[kind] = 99;
    const TField field = S().Field;

    Measure(kind, p.column, p.row);

    EXPECT_EQ(Picture(S().Marks), WholeWell(p.marks));
    EXPECT_EQ(S().KindCount[kind], p.count);
    EXPECT_EQ(S().Field, field) << "measuring changed the well";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Marking,
    ::testing::Values(
        MarkCase{"LoneBlock", {"..3...", "..4..."}, 2, 10, 0, {}, 0},
        MarkCase{"VerticalPair", {"..2...", "..2..."}, 2, 10, 0, {"..2...", "..2..."}, 2},
        MarkCase{"HorizontalPair", {".22..."}, 2, 11, 0, {".22..."}, 2},
        MarkCase{"Square", {"..33..", "..33.."}, 3, 11, 0, {"..33..", "..33.."}, 4},
        MarkCase{"L", {"4.....", "4.....", "44...."}, 0, 9, 0, {"4.....", "4.....", "44...."}, 4},
        MarkCase{"U", {"5.5...", "5.5...", "555..."}, 2, 9, 0, {"5.5...", "5.5...", "555..."}, 7},
        MarkCase{"RingAroundAnotherKind",
                 {"222...", "242...", "222..."},
                 0,
                 9,
                 0,
                 {"222...", "2.2...", "222..."},
                 8},
        MarkCase{"CornersTouching", {"11....", "..11.."}, 0, 10, 0, {"11....", "......"}, 2},
        MarkCase{"AnotherKindBetween", {"33433."}, 0, 11, 0, {"33...."}, 2},
        // The floor row holds 1 in every column, yet it never joins a group of kind 1.
        MarkCase{"Kind1AloneOnTheFloor", {"..1..."}, 2, 11, 0, {}, 0},
        MarkCase{"Kind1AlongRow11", {"111111"}, 5, 11, 0, {"111111"}, 6},
        MarkCase{"EmptyStartCell", {"..2...", "..2..."}, 3, 11, 2, {}, 0},
        MarkCase{"AlongColumn0", Rows(12, "2....."), 0, 5, 0, Rows(12, "2....."), 12},
        MarkCase{"AlongColumn5", Rows(12, "....43"), 5, 0, 0, Rows(12, ".....3"), 12},
        MarkCase{"AlongRow0", FromTop({"444444", "5....5"}), 3, 0, 0, FromTop({"444444"}), 6},
        // Left, up and right turns one after another, started from the far end.
        MarkCase{"Snake",
                 {"222222", ".....2", "222222", "2.....", "222222"},
                 5,
                 11,
                 0,
                 {"222222", ".....2", "222222", "2.....", "222222"},
                 20},
        MarkCase{"WholeWell", Rows(12, "555555"), 2, 6, 0, Rows(12, "555555"), 72}),
    [](const auto& info) { return std::string(info.param.name); });

// Catches a measurement whose result depends on which block of the group it starts from.
TEST_F(Marking, EveryBlockOfAGroupGivesTheSameMarks) {
    StartGame();
    const std::vector<std::string> well{"..4...", ".444..", "..4.4.", "..444."};
    SetWell(S(), well);
    Measure(4, 2, 8);
    const TMarks first = S().Marks;
    ASSERT_EQ(S().KindCount[4], 9);
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 8; r < RowCount; ++r) {
            if (S().Field[c][r] == 4) {
                Measure(4, c, r);
                EXPECT_EQ(S().Marks, first) << "from " << c << "," << r;
                EXPECT_EQ(S().KindCount[4], 9) << "from " << c << "," << r;
            }
        }
    }
}

} // namespace
} // namespace zuka::test
