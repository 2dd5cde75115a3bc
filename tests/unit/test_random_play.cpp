// Randomized play: long random sequences of ticks, keys and Starts, some delivered from inside
// the event pump of a drop, with the invariants checked after every event. A failure prints
// its seed and the shortest sequence found that still shows it, ready to paste into a test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "random/event_generator.h"
#include "random/invariant_checker.h"
#include "random/play_runner.h"
#include "random/shrinker.h"
#include "support/game_fixture.h"
#include "support/well.h"
#include "toolkit/key_codes.h"

namespace zuka::random_play {
namespace {

// The soak (tests/random/soak.sh) and the sanitizer build change these; the game never reads
// them.
long long Setting(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoll(value, nullptr, 10) : fallback;
}

constexpr long long DefaultSeed = 20'261'216;
constexpr long long DefaultEvents = 300'000;
// Older games are dropped from the record: a Start wipes what they left behind.
constexpr int GamesKept = 4;

std::string Report(long long seed, const PlaySequence& played, const PlayOutcome& failed) {
    std::ostringstream os;
    os << "seed " << seed << " (ZUKA_RANDOM_SEED=" << seed
       << " plays it again): " << Describe(played, failed) << "\n";
    const PlayOutcome again = Replay(played);
    if (!again.Failed || !failed.Failed || again.Failed->Rule != failed.Failed->Rule) {
        os << "the recorded events do not break it again on a fresh window\n";
        return os.str();
    }
    const ShrinkResult shrunk = Shrink(played, again, Replay);
    os << "shortest sequence found (" << shrunk.Trials
       << " trials): " << Describe(shrunk.Events, shrunk.Outcome) << "\n";
    PrintAsCode(os, shrunk.Events);
    os << "EXPECT_FALSE(Replay(events).Failed);\n";
    return os.str();
}

// Catches any way that mashed keys, Starts and re-entry through a drop's event pump corrupt the
// well, lose or tear the pair, leave the game busy, or break the score.
TEST(RandomPlay, KeepsEveryInvariantThroughRandomEvents) {
    const long long seed = Setting("ZUKA_RANDOM_SEED", DefaultSeed);
    const long long events = Setting("ZUKA_RANDOM_EVENTS", DefaultEvents);
    EventGenerator generator(static_cast<std::uint64_t>(seed));
    PlayRunner runner;
    PlaySequence played;
    std::vector<std::size_t> starts;
    while (runner.Stats().Events < events) {
        PlayEvent e = generator.Next();
        if (e.Top.What == Action::Start) {
            starts.push_back(played.size());
            if (starts.size() > GamesKept) {
                const std::size_t drop = starts[starts.size() - GamesKept - 1];
                played.erase(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(drop));
                starts.erase(starts.begin());
                for (std::size_t& s : starts) {
                    s -= drop;
                }
            }
        }
        played.push_back(std::move(e));
        int call = 0;
        if (auto failed = runner.Run(played.back(), call)) {
            FAIL() << Report(
                seed, played,
                {.Failed = std::move(failed), .Event = played.size() - 1, .Call = call});
        }
    }
    const PlayStats& s = runner.Stats();
    std::cout << "random play, seed " << seed << ": " << s.Events << " events (" << s.PumpedEvents
              << " from inside a pump), " << s.Starts << " Starts (" << s.StartsInPump
              << " inside a pump), " << s.GamesOver << " games over, " << s.Pumps << " pumps, "
              << s.PicturesCompared << " pictures compared (" << s.StampedLow
              << " blocks stamped one pixel low)\n";
    // A run that never reaches these proves little about them.
    EXPECT_GT(s.GamesOver, 0);
    EXPECT_GT(s.StartsInPump, 0);
}

// Stands in for a fault: the first left-arrow press after a Start.
PlayOutcome LeftAfterStart(const PlaySequence& events) {
    bool started = false;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Step& s = events[i].Top;
        started = started || s.What == Action::Start;
        if (started && s.What == Action::KeyDown && s.Key == toolkit::vk::Left) {
            return {
                .Failed = Failure{.Rule = "left after start", .Detail = ""}, .Event = i, .Call = 0};
        }
    }
    return {};
}

// Catches a shrinker that leaves noise in the sequence it prints, or loses the failure.
TEST(RandomPlay, ShrinksAFailureToItsShortestSequence) {
    EventGenerator generator(7);
    PlaySequence events;
    PlayOutcome failed;
    while (!failed.Failed) {
        events.push_back(generator.Next());
        failed = LeftAfterStart(events);
    }
    ASSERT_GT(events.size(), 20U);
    const ShrinkResult shrunk = Shrink(events, failed, LeftAfterStart);
    ASSERT_EQ(shrunk.Events.size(), 2U);
    EXPECT_EQ(shrunk.Events[0].Top.What, Action::Start);
    EXPECT_EQ(shrunk.Events[1], PlayEvent(KeyDown(toolkit::vk::Left)));
    EXPECT_EQ(shrunk.Outcome.Event, 1U);
}

// Paints a block of `kind` into the field as the game stamps one, with its top-left at (x, y).
void StampKind(TForm1& form, int kind, int x, int y) {
    form.View().StampBlock(form.State.KindImage[kind]->Canvas(), x, y);
}

struct Tamper {
    const char* name;
    std::function<void(TForm1&)> breakIt;
    const char* rule;
};

void PrintTo(const Tamper& tamper, std::ostream* os) {
    *os << tamper.name;
}

class CheckerCatches : public test::GameFixture, public ::testing::WithParamInterface<Tamper> {};

// Catches a checker that waves through the very faults randomized play is there to find.
TEST_P(CheckerCatches, ABrokenInvariant) {
    InvariantChecker checker;
    StartGame();
    ASSERT_FALSE(checker.Check(Form(), {.Starts = 1}));
    GetParam().breakIt(Form());
    const auto failed = checker.Check(Form(), {});
    if (!failed) {
        FAIL() << "the checker found nothing wrong";
    }
    EXPECT_EQ(failed->Rule, GetParam().rule) << failed->Detail;
}

INSTANTIATE_TEST_SUITE_P(
    Tampers, CheckerCatches,
    ::testing::Values(
        Tamper{"KindOutOfRange", [](TForm1& f) { f.State.Field[0][11] = 6; }, "well"},
        Tamper{"FloorGone", [](TForm1& f) { f.State.Field[3][FloorRow] = 0; }, "well"},
        Tamper{"SpriteOffItsBlock", [](TForm1& f) { f.Image1L->SetTop(f.Image1L->Top() + 1); },
               "sprites"},
        Tamper{"HalfThePairHidden", [](TForm1& f) { f.Image2L->SetVisible(false); }, "sprites"},
        Tamper{"PairTornApart", [](TForm1& f) { f.MoveBlock(TBlock::Block2, CellWidth, 0); },
               "pair"},
        Tamper{"BusyLeftBehind", [](TForm1& f) { f.State.GameState = gsBusy; }, "phase"},
        Tamper{"BackToIdle", [](TForm1& f) { f.State.GameState = gsIdle; }, "phase"},
        Tamper{"ScoreNotShown", [](TForm1& f) { f.State.Score = 8; }, "score box"},
        Tamper{"ScoreNegative", [](TForm1& f) { f.State.Score = -1; }, "score"},
        Tamper{"BlockNotPainted", [](TForm1& f) { f.State.Field[0][11] = 1; }, "picture"},
        Tamper{"BlockLeftInAnEmptyCell",
               [](TForm1& f) {
                   f.State.Field[0][11] = 1;
                   StampKind(f, 1, 0, BottomY);
                   StampKind(f, 2, CellWidth, BottomY);
               },
               "picture"},
        Tamper{"BlockOnePixelLowWithoutADrop",
               [](TForm1& f) {
                   f.State.Field[0][10] = 1;
                   StampKind(f, 1, 0, BottomY - CellHeight + 1);
               },
               "picture"}),
    [](const ::testing::TestParamInfo<Tamper>& info) { return std::string(info.param.name); });

// A well and a pair at rest where it stands, and how the rules stamp it there.
struct OwnStamp {
    const char* name;
    std::vector<std::string> well;
    test::TPairAt pair;
    Action action;
    // Blocks that the rules stamp one pixel below their row's top edge.
    long long stampedLow;
};

void PrintTo(const OwnStamp& landing, std::ostream* os) {
    *os << landing.name;
}

class CheckerAccepts : public test::GameFixture, public ::testing::WithParamInterface<OwnStamp> {};

// Catches a checker that calls the rules' own stamps a fault: a block that a drop settles where
// it already rests takes one more step and is stamped one pixel low, over the block below it.
TEST_P(CheckerAccepts, TheStampsOfTheRules) {
    const OwnStamp& p = GetParam();
    InvariantChecker checker;
    StartGame();
    ASSERT_FALSE(checker.Check(Form(), {.Starts = 1}));
    test::SetWell(S(), p.well);
    test::PaintWell(Form());
    PlacePair(p.pair);
    ASSERT_FALSE(checker.Check(Form(), {.Top = Action::KeyDown}));
    // The fixture's handler calls, not the steps of randomized play of the same names.
    if (p.action == Action::Tick) {
        test::GameFixture::Tick();
    } else {
        test::GameFixture::KeyUp(toolkit::vk::Down);
    }
    if (const auto failed = checker.Check(Form(), {.Ticks = 1, .Top = p.action})) {
        FAIL() << failed->Rule << ": " << failed->Detail;
    }
    EXPECT_EQ(checker.Picture().Compared(), 3);
    EXPECT_EQ(checker.Picture().StampedLow(), p.stampedLow);
}

// Column 3 full below its entry cell, kinds alternating so that nothing in it is cleared.
const std::vector<std::string> EntryBlocked = {
    "......", "...5..", "...3..", "...5..", "...3..", "...5..",
    "...3..", "...5..", "...3..", "...5..", "...3..", "...5..",
};
// Column 2 as well, where block 1 of the pair completes a group of four that is cleared, so
// that the game goes on.
const std::vector<std::string> BothEntriesBlocked = {
    "......", "..15..", "..13..", "..15..", "..43..", "..35..",
    "..43..", "..35..", "..43..", "..35..", "..43..", "..35..",
};
// No key or tick leaves a stacked pair at rest where it stands; the rules still say how one is
// stamped.
const std::vector<std::string> FloorHeld = test::WholeWell({"3....."});
constexpr test::TPairAt StackedAtRest{
    .X1 = 0, .Y1 = BottomY - CellHeight, .X2 = 0, .Y2 = BottomY - (2 * CellHeight)};

INSTANTIATE_TEST_SUITE_P(
    Landings, CheckerAccepts,
    ::testing::Values(
        OwnStamp{"TickAtBlockedEntries", BothEntriesBlocked, test::EntryPair, Action::Tick, 1},
        OwnStamp{"DropBesideABlockedEntry", EntryBlocked, test::EntryPair, Action::KeyUp, 1},
        OwnStamp{"TickOfAStackedPairAtRest", FloorHeld, StackedAtRest, Action::Tick, 1},
        OwnStamp{"DropOfAStackedPairAtRest", FloorHeld, StackedAtRest, Action::KeyUp, 2}),
    [](const ::testing::TestParamInfo<OwnStamp>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuka::random_play
