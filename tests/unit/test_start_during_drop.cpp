// Events that the event pump of a drop delivers: a Start click begins a clean game under the
// running drop; ticks and keys wait for the drop to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown_exceptions.h"
#include "support/well.h"
#include "toolkit/application.h"
#include "toolkit/key_codes.h"

namespace zuka::test {
namespace {

// A pair of kinds 1 and 2 over a well, and the drop that runs the event pump.
struct DropScene {
    const char* name;
    std::vector<std::string> well;
    TPairAt pair;
    bool hardDrop;
    // A pump inside the drop, and the well once the drop has run undisturbed.
    long long pump;
    std::vector<std::string> after;
};

void PrintTo(const DropScene& c, std::ostream* os) {
    *os << c.name;
}

class DuringDrop : public RulesFixture, public ::testing::WithParamInterface<DropScene> {
protected:
    // The scene, with a score to see whether a new game resets it.
    void Prepare() {
        PlayFrom(GetParam().well, GetParam().pair);
        S().Score = 40;
        Form().EditL->SetText("40");
    }
    void RunDrop() {
        if (GetParam().hardDrop) {
            KeyUp(toolkit::vk::Down);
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
    AtEveryPump(nullptr);

    EXPECT_TRUE(ShownExceptions().empty());
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_EQ(Picture(S().Field), std::vector<std::string>(RowCount, "......"));
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_EQ(S().Field[c][FloorRow], 1);
    }
    EXPECT_EQ(S().PictureCounter, pictures + 1);
    EXPECT_EQ(FirstDifference(PlayfieldPixels(Form()),
                              BackgroundTopLeft("JPEG" + std::to_string((pictures % 5) + 1))),
              std::nullopt);
    EXPECT_EQ(CellsShownWrongly(Form()), std::vector<std::string>{}) << "old blocks stamped";
    EXPECT_EQ(S().Score, 0);
    EXPECT_EQ(Form().EditL->text().toStdString(), "0");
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
    EXPECT_EQ(Picture(S().Field), std::vector<std::string>(RowCount, "......"));

    // The pair is the one that Start deals at that second.
    ClickStart();
    EXPECT_EQ(S().Kind1, kind1);
    EXPECT_EQ(S().Kind2, kind2);
}

// Catches a Start that fails (a picture that cannot be loaded) stopping the drop it interrupts,
// which left the pair half-dropped and the game busy, deaf to every tick and key.
TEST_P(DuringDrop, AStartThatFailsLeavesTheDropToFinish) {
    Prepare();
    const int pictures = S().PictureCounter;
    AtPump(GetParam().pump, [this] {
        const PicturesGone gone;
        ClickStart();
    });
    RunDrop();
    AtEveryPump(nullptr);

    ASSERT_EQ(ShownExceptions().size(), 1U);
    EXPECT_NE(ShownExceptions()[0].find("JPEG"), std::string::npos) << ShownExceptions()[0];
    EXPECT_EQ(Picture(S().Field), GetParam().after);
    EXPECT_NE(S().GameState, gsBusy);
    EXPECT_FALSE(Form().Image1L->Visible() || Form().Image2L->Visible());
    EXPECT_EQ(S().PictureCounter, pictures);
    EXPECT_EQ(S().Score, 40);
    EXPECT_EQ(Form().EditL->text().toStdString(), "40");
}

// Catches ticks and keys that act while a drop is still running.
TEST_P(DuringDrop, TicksAndKeysWaitForTheDrop) {
    Prepare();
    int changed = 0;
    AtEveryPump([&](long long) {
        const PlaySnapshot before = Snapshot(Form());
        for (const toolkit::Word key : {toolkit::vk::Left, toolkit::vk::Right, toolkit::vk::Up}) {
            KeyDown(key);
        }
        KeyUp(toolkit::vk::Down);
        KeyUp(toolkit::vk::Numpad2);
        Tick();
        if (!(Snapshot(Form()) == before)) {
            ++changed;
        }
    });
    RunDrop();
    EXPECT_GT(Pumps(), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Picture(S().Field), GetParam().after);
}

const std::vector<std::string> Column2ToRow1 = Alternating(1, "..4...", "..5...");

INSTANTIATE_TEST_SUITE_P(
    Drops, DuringDrop,
    ::testing::Values(
        // Block 1 rests on the first tick; block 2 is dropped through the whole well.
        DropScene{.name = "TickDrop",
                  .well = Column2ToRow1,
                  .pair = EntryPair,
                  .hardDrop = false,
                  .pump = 5,
                  .after = WithCell(Stacked({"..1..."}, Column2ToRow1), 3, 11, '2')},
        DropScene{.name = "HardDropLeader",
                  .well = {},
                  .pair = EntryPair,
                  .hardDrop = true,
                  .pump = 5,
                  .after = WholeWell({"..12.."})},
        // Block 1 rests on the column's blocks; block 2 falls on with pumps of its own.
        DropScene{.name = "HardDropFollower",
                  .well = {"..5...", "..4...", "..5..."},
                  .pair = {.X1 = 70, .Y1 = 17, .X2 = 105, .Y2 = 17},
                  .hardDrop = true,
                  .pump = 60,
                  .after = WholeWell({"..1...", "..5...", "..4...", "..52.."})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuka::test
