// Starting a game from every phase, and the kinds that a Start deals.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"
#include "support/well.h"

namespace zuka::test {
namespace {

using Kinds = std::vector<std::pair<int, int>>;

class NewGame : public RulesFixture {
public:
    // A running game whose first pair has come to rest and whose second is in mid-well.
    void PlayIntoMidWell() {
        StartGame();
        Tick(BottomY);
        Tick(50);
        S().Score = 77;
        Form().EditL->SetText("77");
    }

    // A lost game: the entry columns are filled up to row 1, so the first pair ends it.
    void LoseGame() {
        PlayFrom(Alternating(1, "..45..", "..54.."), EntryPair);
        Tick();
    }

    // Kinds of the pair that Start deals at `seconds` and of the next four spawns.
    Kinds Deal(std::time_t seconds) {
        StartGame(seconds);
        Kinds kinds{{S().Kind1, S().Kind2}};
        for (int i = 0; i < 4; ++i) {
            Form().SpawnPair();
            kinds.emplace_back(S().Kind1, S().Kind2);
        }
        return kinds;
    }

protected:
    // Whether a sprite holds the block picture of `kind`.
    bool SpriteShowsKind(toolkit::TImage& sprite, int kind) {
        const toolkit::TCanvas& picture = sprite.Canvas();
        for (int x = 0; x < CellWidth; ++x) {
            for (int y = 0; y < CellHeight; ++y) {
                if (picture.Pixels(x, y) != S().KindImage[kind]->Canvas().Pixels(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Whether the window shows the field, not black, where the sprite's picture is black: its
    // bottom-left pixel is, in every kind.
    bool SpriteLeavesOutBlack(toolkit::TImage& sprite) {
        Form().Show();
        const TShot window = Grab(Form());
        const int x = sprite.Left() - Form().ImageL->Left();
        const int y = sprite.Top() - Form().ImageL->Top() + CellHeight - 1;
        return sprite.Canvas().Pixels(0, CellHeight - 1) == toolkit::clBlack &&
               window.At(sprite.Left(), sprite.Top() + CellHeight - 1) ==
                   Form().ImageL->Canvas().Pixels(x, y);
    }
};

struct PhaseCase {
    const char* name;
    void (NewGame::*enter)();
    TGameState phase;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << c.name;
}

class StartFromPhase : public NewGame, public ::testing::WithParamInterface<PhaseCase> {};

// Catches a Start that keeps anything of the last game or misplaces the new pair, timer or focus.
TEST_P(StartFromPhase, BeginsTheSameFreshGame) {
    ShowActive();
    if (GetParam().enter != nullptr) {
        (this->*GetParam().enter)();
    }
    ASSERT_EQ(S().GameState, GetParam().phase);
    Form().Button1->SetFocus();
    const int counter = S().PictureCounter;

    Form().Clock = [] {
        return DefaultSeconds;
    };
    Click(*Form().Button1);
    const bool timerOn = Running(*Form().TimerL);
    Form().TimerL->SetEnabled(false);

    EXPECT_TRUE(timerOn);
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_EQ(Picture(S().Field), WholeWell({}));
    for (int c = 0; c < ColumnCount; ++c) {
        EXPECT_EQ(S().Field[c][FloorRow], 1) << "floor of column " << c;
    }
    EXPECT_EQ(S().PictureCounter, counter + 1);
    EXPECT_EQ(FirstDifference(PlayfieldPixels(Form()),
                              BackgroundTopLeft("JPEG" + std::to_string((counter % 5) + 1))),
              std::nullopt);
    EXPECT_TRUE(CellsShownWrongly(Form()).empty()) << "the back buffer is not the background";

    EXPECT_EQ(S().X1, 70);
    EXPECT_EQ(S().Y1, 0);
    EXPECT_EQ(S().X2, 105);
    EXPECT_EQ(S().Y2, 0);
    EXPECT_EQ(Form().Image1L->Left(), Form().ImageL->Left() + 70);
    EXPECT_EQ(Form().Image2L->Left(), Form().ImageL->Left() + 105);
    EXPECT_EQ(Form().Image1L->Top(), Form().ImageL->Top());
    EXPECT_EQ(Form().Image2L->Top(), Form().ImageL->Top());
    EXPECT_TRUE(Form().Image1L->Visible());
    EXPECT_TRUE(Form().Image2L->Visible());
    EXPECT_TRUE(SpriteLeavesOutBlack(*Form().Image1L));
    EXPECT_TRUE(SpriteLeavesOutBlack(*Form().Image2L));
    ASSERT_GE(S().Kind1, 1);
    ASSERT_LE(S().Kind1, 5);
    ASSERT_GE(S().Kind2, 1);
    ASSERT_LE(S().Kind2, 5);
    EXPECT_TRUE(SpriteShowsKind(*Form().Image1L, S().Kind1));
    EXPECT_TRUE(SpriteShowsKind(*Form().Image2L, S().Kind2));
    EXPECT_EQ(FirstDifference(ShownPlayfield(Form()), PlayfieldWithSprites(Form())), std::nullopt)
        << "the window shows another field than the new background under the pair";

    EXPECT_EQ(S().Score, 0);
    EXPECT_EQ(TextOf(*Form().EditL), "0");
    EXPECT_TRUE(HasFocus(*Form().EditL));
}

INSTANTIATE_TEST_SUITE_P(Phases, StartFromPhase,
                         ::testing::Values(PhaseCase{"Idle", nullptr, gsIdle},
                                           PhaseCase{"FallingInMidWell", &NewGame::PlayIntoMidWell,
                                                     gsFalling},
                                           PhaseCase{"Over", &NewGame::LoseGame, gsOver}),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches a generator that is not reseeded from the clock's second at every Start.
TEST_F(NewGame, TheSameSecondDealsTheSameKinds) {
    const Kinds first = Deal(DefaultSeconds);
    EXPECT_EQ(Deal(DefaultSeconds), first);
    bool someDiffer = false;
    for (std::time_t s = DefaultSeconds + 1; s <= DefaultSeconds + 5; ++s) {
        someDiffer = someDiffer || Deal(s) != first;
    }
    EXPECT_TRUE(someDiffer);
}

// Catches kinds drawn outside 1 to 5 or a draw that can never give one of the five kinds.
TEST_F(NewGame, EveryKindIsDealt) {
    StartGame();
    bool dealt[KindTotal + 1] = {};
    for (int i = 0; i < 100; ++i) {
        Form().SpawnPair();
        for (const int kind : {S().Kind1, S().Kind2}) {
            ASSERT_GE(kind, 1);
            ASSERT_LE(kind, KindTotal);
            dealt[kind] = true;
        }
        ASSERT_TRUE(SpriteShowsKind(*Form().Image1L, S().Kind1));
        ASSERT_TRUE(SpriteShowsKind(*Form().Image2L, S().Kind2));
    }
    for (int kind = 1; kind <= KindTotal; ++kind) {
        EXPECT_TRUE(dealt[kind]) << "kind " << kind;
    }
}

} // namespace
} // namespace zuka::test
