// Events that the event pump of a drop delivers: a Start click begins a clean game under the
// running drop; ticks and keys wait for the drop to end.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "support/well.h"
#include "toolkit/application.h"
#include "toolkit/key_codes.h"
#include "unit/during_drop.h"

namespace zuka::test {
namespace {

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
    EXPECT_EQ(TextOf(*Form().EditL), "0");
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

INSTANTIATE_TEST_SUITE_P(Drops, DuringDrop, ::testing::ValuesIn(DropScenes), SceneName);

} // namespace
} // namespace zuka::test
