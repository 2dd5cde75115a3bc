// Events that the event pump of a drop delivers: a Start click begins a clean game under the
// running drop; ticks and keys wait for the drop to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rules_fixture.h"
#include "support/shown_exceptions.h"
#include "support/well.h"
#include "toolkit/application.h"
#include "toolkit/key_codes.h"

namespace zuka::test {
namespace {

std::vector<std::string> WholeWell(std::vector<std::string> rows) {
    rows.insert(rows.begin(), static_cast<std::size_t>(RowCount) - rows.size(), "......");
    return rows;
}

std::vector<std::string> Column2From(int top) {
    std::vector<std::string> rows;
    for (int r = top; r < RowCount; ++r) {
        rows.emplace_back(r % 2 == 0 ? "..4..." : "..5...");
    }
    return rows;
}

// A pair of kinds 1 and 2 over a well, and the drop that runs the event pump.
struct DropScene {
    const char* name;
    std::vector<std::string> well;
    int x1, y1, x2, y2;
    bool hardDrop;
    // A pump inside the drop, and the well once the drop has run undisturbed.
    long long pump;
    std::vector<std::string> after;
};

class DuringDrop : public RulesFixture, public ::testing::WithParamInterface<DropScene> {
protected:
    void Prepare() {
        const DropScene& p = GetParam();
        StartGame();
        SetWell(S(), p.well);
        PaintWell();
        PlacePair(p.x1, p.y1, 1, p.x2, p.y2, 2);
        S().Score = 40;
        Form().EditL->SetText("40");
        ResetPumps();
    }
    void RunDrop() {
        if (GetParam().hardDrop) {
            KeyUp(vcl::vk::Down);
        } else {
            Tick();
        }
    }
};

constexpr std::time_t NewSeconds = 2'000'000;

// Catches a drop that goes on with the new pair after a Start inside it, or a dirty new game.
TEST_P(DuringDrop, StartBeginsACleanGame) {
    Prepare();
    const int pictures = S().PictureCounter;
    Form().Clock = [] {
        return NewSeconds;
    };
    AtPump(GetParam().pump, [this] { ClickStart(); });
    RunDrop();
    vcl::Application->OnProcessMessages = nullptr;

    EXPECT_TRUE(ShownExceptions().empty());
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_EQ(WellPicture(S()), std::vector<std::string>(RowCount, "......"));
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_EQ(S().Field[c][FloorRow], 1);
    }
    EXPECT_EQ(S().PictureCounter, pictures + 1);
    EXPECT_TRUE(PlayfieldShows(Form(), DecodedBackground(pictures % 5 + 1)));
    EXPECT_EQ(CellsShownWrongly(Form()), std::vector<std::string>{}) << "old blocks stamped";
    EXPECT_EQ(S().Score, 0);
    EXPECT_EQ(Form().EditL->Text(), "0");
    EXPECT_EQ(S().X1, 70);
    EXPECT_EQ(S().Y1, 0);
    EXPECT_EQ(S().X2, 105);
    EXPECT_EQ(S().Y2, 0);
    EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    EXPECT_TRUE(SpriteMatchesBlock(TBlock::Block1) && SpriteMatchesBlock(TBlock::Block2));
    const int kind1 = S().Kind1;
    const int kind2 = S().Kind2;

    ResetPumps();
    Tick();
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(S().Y1, 1);
    EXPECT_EQ(S().Y2, 1);
    EXPECT_TRUE(SpriteMatchesBlock(TBlock::Block1) && SpriteMatchesBlock(TBlock::Block2));
    EXPECT_EQ(WellPicture(S()), std::vector<std::string>(RowCount, "......"));

    // The pair is the one that Start deals at that second.
    ClickStart();
    EXPECT_EQ(S().Kind1, kind1);
    EXPECT_EQ(S().Kind2, kind2);
}

// Catches ticks and keys that act while a drop is still running.
TEST_P(DuringDrop, TicksAndKeysWaitForTheDrop) {
    Prepare();
    int changed = 0;
    AtEveryPump([&](long long) {
        const PlaySnapshot before = Snapshot(Form());
        for (const vcl::Word key : {vcl::vk::Left, vcl::vk::Right, vcl::vk::Up}) {
            KeyDown(key);
        }
        KeyUp(vcl::vk::Down);
        KeyUp(vcl::vk::Numpad2);
        Tick();
        if (!(Snapshot(Form()) == before)) {
            ++changed;
        }
    });
    RunDrop();
    EXPECT_GT(Pumps(), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(WellPicture(S()), WholeWell(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DuringDrop,
    ::testing::Values(
        // Block 1 rests on the first tick; block 2 is dropped through the whole well.
        DropScene{"TickDrop", Column2From(1), 70, 0, 105, 0, false, 5,
                  [] {
                      auto rows = Column2From(1);
                      rows.insert(rows.begin(), "..1...");
                      rows.back() = "..52..";
                      return rows;
                  }()},
        DropScene{"HardDropLeader", {}, 70, 0, 105, 0, true, 5, {"..12.."}},
        // Block 1 rests on the column's blocks; block 2 falls on with pumps of its own.
        DropScene{"HardDropFollower",
                  {"..5...", "..4...", "..5..."},
                  70,
                  17,
                  105,
                  17,
                  true,
                  60,
                  {"..1...", "..5...", "..4...", "..52.."}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuka::test
