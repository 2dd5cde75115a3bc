// The hard drop on releasing the drop key: which keys and phases drop, how the two blocks fall
// with their event pumps, where they end, and the tick that resolves the landing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"
#include "support/well.h"
#include "toolkit/key_codes.h"

namespace zuka::test {
namespace {

using HardDrop = RulesFixture;

// Catches a drop made on pressing the drop key instead of on releasing it.
TEST_F(HardDrop, PressingTheDropKeyDoesNothing) {
    for (const toolkit::Word key : {toolkit::vk::Down, toolkit::vk::Numpad2}) {
        PlayFrom({}, EntryPair);
        const PlaySnapshot before = Snapshot(Form());
        KeyDown(key);
        EXPECT_EQ(Snapshot(Form()), before) << "key " << key;
        EXPECT_EQ(Pumps(), 0);
    }
}

struct ReleaseCase {
    toolkit::Word key;
    bool drops;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << "key " << c.key << (c.drops ? ", drops" : ", no drop");
}

class Release : public HardDrop, public ::testing::WithParamInterface<ReleaseCase> {};

// Catches a drop bound to the wrong keys, or keypad 2 left out.
TEST_P(Release, DropsOnlyForTheDropKeys) {
    PlayFrom({}, EntryPair);
    const PlaySnapshot before = Snapshot(Form());
    KeyUp(GetParam().key);
    if (GetParam().drops) {
        EXPECT_EQ(Picture(S().Field, 11), std::vector<std::string>{"..12.."});
        EXPECT_FALSE(Form().Image1L->Visible() || Form().Image2L->Visible());
    } else {
        EXPECT_EQ(Snapshot(Form()), before);
        EXPECT_EQ(Pumps(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Release,
    ::testing::Values(ReleaseCase{toolkit::vk::Down, true}, ReleaseCase{toolkit::vk::Numpad2, true},
                      ReleaseCase{toolkit::vk::Left, false}, ReleaseCase{toolkit::vk::Up, false},
                      ReleaseCase{toolkit::vk::Right, false},
                      ReleaseCase{toolkit::vk::Numpad5, false}, ReleaseCase{SpaceKey, false},
                      ReleaseCase{ReturnKey, false}),
    [](const auto& info) { return "Key" + std::to_string(info.param.key); });

// A drop of a pair of kinds 1 (block 1) and 2 (block 2). The leader falls first with the
// follower in tow; then the follower falls on by itself.
struct DropCase {
    const char* name;
    std::vector<std::string> well;
    TPairAt pair;
    int leader;
    long long leaderPumps;
    int leaderFirstPumpY;
    // During the leader's fall the follower stands at leader + offset, but no lower than stop.
    int offset, stop;
    long long followerPumps;
    int followerFirstPumpY;
    int endY1, endY2;
    std::vector<std::string> after;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class Drop : public HardDrop, public ::testing::WithParamInterface<DropCase> {};

// Catches a wrong leader, a follower off pace, pumps for the wrong steps, or a wrong rest.
TEST_P(Drop, BringsBothBlocksToRest) {
    const DropCase& p = GetParam();
    PlayFrom(p.well, p.pair);
    const TBlock leaderBlock = p.leader == 1 ? TBlock::Block1 : TBlock::Block2;
    const TBlock followerBlock = p.leader == 1 ? TBlock::Block2 : TBlock::Block1;
    std::vector<int> leaderYs;
    std::vector<int> followerYs;
    AtEveryPump([&](long long n) {
        const TBlockRef leader = Form().Block(leaderBlock);
        const TBlockRef follower = Form().Block(followerBlock);
        EXPECT_EQ(S().GameState, gsBusy);
        EXPECT_TRUE(follower.Sprite.Visible()) << "pump " << n;
        EXPECT_TRUE(SpriteMatchesBlock(followerBlock)) << "pump " << n;
        if (leader.Sprite.Visible()) {
            EXPECT_TRUE(followerYs.empty()) << "the leader fell again after the follower";
            EXPECT_TRUE(SpriteMatchesBlock(leaderBlock)) << "pump " << n;
            EXPECT_EQ(follower.Y, std::min(leader.Y + p.offset, p.stop)) << "pump " << n;
            leaderYs.push_back(leader.Y);
        } else {
            EXPECT_EQ(S().Field[leader.X / CellWidth][leader.Y / CellHeight], leader.Kind);
            followerYs.push_back(follower.Y);
        }
    });
    KeyUp(toolkit::vk::Down);

    EXPECT_EQ(static_cast<long long>(leaderYs.size()), p.leaderPumps);
    EXPECT_EQ(static_cast<long long>(followerYs.size()), p.followerPumps);
    for (const auto* ys : {&leaderYs, &followerYs}) {
        for (std::size_t i = 1; i < ys->size(); ++i) {
            EXPECT_EQ((*ys)[i], (*ys)[i - 1] + 4) << "pump " << i;
        }
    }
    if (!leaderYs.empty()) {
        EXPECT_EQ(leaderYs.front(), p.leaderFirstPumpY);
    }
    if (!followerYs.empty()) {
        EXPECT_EQ(followerYs.front(), p.followerFirstPumpY);
    }
    EXPECT_EQ(S().Y1, p.endY1);
    EXPECT_EQ(S().Y2, p.endY2);
    EXPECT_EQ(Picture(S().Field), WholeWell(p.after));
    EXPECT_TRUE(StampedAt(Form(), 1, p.pair.X1, p.endY1));
    EXPECT_TRUE(StampedAt(Form(), 2, p.pair.X2, p.endY2));
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_FALSE(Form().Image1L->Visible() || Form().Image2L->Visible());
}

constexpr int NoStop = 1000;
const std::vector<std::string> Column3Rows9To11{"...5..", "...4..", "...5.."};
const std::vector<std::string> Column2Rows9To11{"..5...", "..4...", "..5..."};

INSTANTIATE_TEST_SUITE_P(
    Cases, Drop,
    ::testing::Values(
        // A new pair over an empty well: 83 pumps, all in block 1's fall.
        DropCase{.name = "NewPairOnAnEmptyWell",
                 .well = {},
                 .pair = EntryPair,
                 .leader = 1,
                 .leaderPumps = 83,
                 .leaderFirstPumpY = 0,
                 .offset = 0,
                 .stop = NoStop,
                 .followerPumps = 0,
                 .followerFirstPumpY = 0,
                 .endY1 = 330,
                 .endY2 = 330,
                 .after = {"..12.."}},
        DropCase{.name = "VerticalBlock2Below",
                 .well = {},
                 .pair = {.X1 = 70, .Y1 = 100, .X2 = 70, .Y2 = 130},
                 .leader = 2,
                 .leaderPumps = 50,
                 .leaderFirstPumpY = 132,
                 .offset = -30,
                 .stop = NoStop,
                 .followerPumps = 0,
                 .followerFirstPumpY = 0,
                 .endY1 = 300,
                 .endY2 = 330,
                 .after = {"..1...", "..2..."}},
        DropCase{.name = "VerticalBlock1Below",
                 .well = {},
                 .pair = {.X1 = 70, .Y1 = 130, .X2 = 70, .Y2 = 100},
                 .leader = 1,
                 .leaderPumps = 50,
                 .leaderFirstPumpY = 132,
                 .offset = -30,
                 .stop = NoStop,
                 .followerPumps = 0,
                 .followerFirstPumpY = 0,
                 .endY1 = 330,
                 .endY2 = 300,
                 .after = {"..2...", "..1..."}},
        // Block 2 waits one pixel above its place while block 1 falls on.
        DropCase{.name = "Block2StopsFirst",
                 .well = Column3Rows9To11,
                 .pair = {.X1 = 70, .Y1 = 17, .X2 = 105, .Y2 = 17},
                 .leader = 1,
                 .leaderPumps = 78,
                 .leaderFirstPumpY = 20,
                 .offset = 0,
                 .stop = 239,
                 .followerPumps = 0,
                 .followerFirstPumpY = 0,
                 .endY1 = 330,
                 .endY2 = 240,
                 .after = {"...2..", "...5..", "...4..", "..15.."}},
        // Block 1 leads on the right too.
        DropCase{.name = "Block1OnTheRight",
                 .well = Column2Rows9To11,
                 .pair = {.X1 = 105, .Y1 = 17, .X2 = 70, .Y2 = 17},
                 .leader = 1,
                 .leaderPumps = 78,
                 .leaderFirstPumpY = 20,
                 .offset = 0,
                 .stop = 239,
                 .followerPumps = 0,
                 .followerFirstPumpY = 0,
                 .endY1 = 330,
                 .endY2 = 240,
                 .after = {"..2...", "..5...", "..4...", "..51.."}},
        // Block 1 stops first; block 2 falls the rest of the way with pumps of its own.
        DropCase{.name = "FollowerFallsFurther",
                 .well = Column2Rows9To11,
                 .pair = {.X1 = 70, .Y1 = 17, .X2 = 105, .Y2 = 17},
                 .leader = 1,
                 .leaderPumps = 55,
                 .leaderFirstPumpY = 20,
                 .offset = 0,
                 .stop = NoStop,
                 .followerPumps = 23,
                 .followerFirstPumpY = 240,
                 .endY1 = 240,
                 .endY2 = 330,
                 .after = {"..1...", "..5...", "..4...", "..52.."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Catches a landing resolved during the key release instead of at the next tick.
TEST_F(HardDrop, TheNextTickResolvesTheLanding) {
    PlayFrom({"1.....", "11...."}, EntryPair);
    KeyUp(toolkit::vk::Down);
    EXPECT_EQ(Picture(S().Field, 10), (std::vector<std::string>{"1.....", "1112.."}));
    EXPECT_EQ(S().Score, 0);
    EXPECT_EQ(S().GameState, gsFalling);
    ResetPumps();
    Tick();
    EXPECT_EQ(Pumps(), 0);
    EXPECT_EQ(Picture(S().Field), WholeWell({"...2.."}));
    EXPECT_EQ(CellsShownWrongly(Form()), std::vector<std::string>{});
    EXPECT_EQ(S().Score, 5);
    EXPECT_EQ(TextOf(*Form().EditL), "5");
    EXPECT_TRUE(Form().Image1L->Visible() && Form().Image2L->Visible());
    EXPECT_EQ(S().Y1, 0);
}

// Catches keys that move a settled pair, or a second release that stamps it again.
TEST_F(HardDrop, KeysWaitForTheTickAfterADrop) {
    PlayFrom({"..45..", "..54..", "..45.."}, EntryPair);
    KeyUp(toolkit::vk::Down);
    ASSERT_EQ(Picture(S().Field, 8),
              (std::vector<std::string>{"..12..", "..45..", "..54..", "..45.."}));
    const PlaySnapshot dropped = Snapshot(Form());
    const TShot pixels = PlayfieldPixels(Form());
    ResetPumps();
    for (const toolkit::Word key :
         {toolkit::vk::Left, toolkit::vk::Right, toolkit::vk::Up, toolkit::vk::Numpad4,
          toolkit::vk::Numpad6, toolkit::vk::Numpad5}) {
        KeyDown(key);
        EXPECT_EQ(Snapshot(Form()), dropped) << "key-down " << key;
    }
    for (const toolkit::Word key : {toolkit::vk::Down, toolkit::vk::Numpad2}) {
        KeyUp(key);
        EXPECT_EQ(Snapshot(Form()), dropped) << "key-up " << key;
    }
    EXPECT_EQ(FirstDifference(PlayfieldPixels(Form()), pixels), std::nullopt);
    EXPECT_EQ(Pumps(), 0);

    Tick();
    EXPECT_EQ(Picture(S().Field, 8),
              (std::vector<std::string>{"..12..", "..45..", "..54..", "..45.."}));
    EXPECT_EQ(S().Y1, 0);
    EXPECT_TRUE(Form().Image1L->Visible());
}

} // namespace
} // namespace zuka::test
