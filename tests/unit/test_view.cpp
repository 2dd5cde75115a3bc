// The field view: the background cycle, stamping blocks at rest, restoring emptied cells and the
// game-over text, each checked pixel for pixel against the decoded pictures, in the playfield's
// bitmap and on the window where the player sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"

namespace zuka::test {
namespace {

class FieldView : public RulesFixture {
protected:
    // Shown from the start, so that every change must reach the window as a repaint.
    void SetUp() override {
        RulesFixture::SetUp();
        ASSERT_TRUE(test::ShowActive(Form()));
    }
    TShot Field() { return PictureOf(*Form().ImageL); }
    TShot Back() { return PictureOf(*Form().ImageLB); }
    TShot Template(int kind) { return PictureOf(*S().KindImage[kind]); }
    // Whether the window shows the playfield's picture, with the pair's sprites where they fall.
    std::optional<std::string> ShownDiffers() {
        return FirstDifference(ShownPlayfield(Form()), PlayfieldWithSprites(Form()));
    }
    void Stamp(int kind, int x, int y) {
        Form().View().StampBlock(S().KindImage[kind]->Canvas(), x, y);
    }
    // Paints every pixel of the field in a colour that differs from the background there, so
    // that any pixel a repaint reaches, or fails to reach, shows.
    void DirtyEveryPixel() {
        toolkit::TCanvas& canvas = Form().ImageL->Canvas();
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                canvas.SetPixels(x, y, canvas.Pixels(x, y) ^ 0x808080);
            }
        }
    }
};

// Two ways to the next background: the view's own LoadBackground, and Start.
struct TCycleWay {
    const char* Name;
    void (*Load)(TForm1& form);
};

void PrintTo(const TCycleWay& w, std::ostream* os) {
    *os << w.Name;
}

const TCycleWay CycleWays[] = {
    {.Name = "LoadBackground",
     .Load =
         [](TForm1& form) {
             form.LoadBackground();
         }},
    {.Name = "Start",
     .Load =
         [](TForm1& form) {
             Click(*form.Button1);
             form.TimerL->SetEnabled(false);
         }},
};

class BackgroundCycle : public FieldView, public ::testing::WithParamInterface<TCycleWay> {};

// Catches a picture skipped, repeated, scaled or wrapped early, in the playfield or its back
// buffer, or the last game left showing.
TEST_P(BackgroundCycle, ShowsTheFivePicturesInTurnInBothBuffers) {
    ASSERT_EQ(S().PictureCounter, 1) << "start-up shows JPEG1";
    const char* cycle[] = {"JPEG2", "JPEG3", "JPEG4", "JPEG5", "JPEG1", "JPEG2"};
    for (int i = 0; i < 6; ++i) {
        DirtyEveryPixel();
        GetParam().Load(Form());
        EXPECT_EQ(S().PictureCounter, i + 2);
        const TShot expected = BackgroundTopLeft(cycle[i]);
        EXPECT_EQ(FirstDifference(Field(), expected), std::nullopt) << "ImageL, " << cycle[i];
        EXPECT_EQ(FirstDifference(Back(), expected), std::nullopt) << "ImageLB, " << cycle[i];
        EXPECT_EQ(ShownDiffers(), std::nullopt) << "the window, " << cycle[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, BackgroundCycle, ::testing::ValuesIn(CycleWays),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TStampCase {
    int Kind, X, Y;
};

void PrintTo(const TStampCase& c, std::ostream* os) {
    *os << "kind " << c.Kind << " at (" << c.X << ", " << c.Y << ")";
}

std::string StampName(const ::testing::TestParamInfo<TStampCase>& info) {
    const TStampCase& c = info.param;
    return "Kind" + std::to_string(c.Kind) + "At" + std::to_string(c.X) + "x" + std::to_string(c.Y);
}

class Stamping : public FieldView, public ::testing::WithParamInterface<TStampCase> {};

// Catches a stamp that is offset, flipped, cut short, copies black, or spills outside 35 x 30.
TEST_P(Stamping, PaintsExactlyTheNonBlackPixelsOfTheBlock) {
    const TStampCase& c = GetParam();
    // What lies under the block must show through its black pixels.
    DirtyEveryPixel();
    const TShot before = Field();
    const TShot block = Template(c.Kind);

    Stamp(c.Kind, c.X, c.Y);

    const auto expected = [&](int x, int y) {
        const bool inside = x >= c.X && x < c.X + CellWidth && y >= c.Y && y < c.Y + CellHeight;
        const toolkit::TColor p = inside ? block.At(x - c.X, y - c.Y) : toolkit::clBlack;
        return p != toolkit::clBlack ? p : before.At(x, y);
    };
    EXPECT_EQ(FirstDifference(Field(), expected), std::nullopt);
    EXPECT_EQ(ShownDiffers(), std::nullopt);
    EXPECT_EQ(FirstDifference(Back(), BackgroundTopLeft("JPEG1")), std::nullopt)
        << "the back buffer is only read";
}

INSTANTIATE_TEST_SUITE_P(Blocks, Stamping,
                         ::testing::Values(TStampCase{1, 70, 330}, TStampCase{2, 0, 330},
                                           TStampCase{3, 175, 330}, TStampCase{4, 35, 0},
                                           TStampCase{5, 140, 31}, TStampCase{2, 105, 157}),
                         StampName);

// Catches a floor stamp losing its bottom rows or spilling above, or a ring's hole covered.
TEST_F(FieldView, StampAtTheFloorCoversTheBottomRowsAndShowsTheRingsHole) {
    Stamp(2, 70, BottomY);
    const TShot field = Field();
    const TShot back = Back();
    int changedBelow = 0;
    for (int y = 0; y < FieldHeight; ++y) {
        for (int x = 0; x < FieldWidth; ++x) {
            if (field.At(x, y) != back.At(x, y)) {
                ASSERT_GE(y, BottomY) << "pixel " << x << ", " << y << " above the block changed";
                ++changedBelow;
            }
        }
    }
    EXPECT_GT(changedBelow, 0);
    EXPECT_NE(field.At(70 + 17, FieldHeight - 2), back.At(70 + 17, FieldHeight - 2))
        << "the block's lowest rows reach the bottom of the field";

    // The middle of the ring is its hole.
    ASSERT_EQ(Template(2).At(17, 15), toolkit::clBlack);
    EXPECT_EQ(field.At(70 + 17, BottomY + 15), back.At(70 + 17, BottomY + 15));
    EXPECT_EQ(ShownDiffers(), std::nullopt);
}

struct TCell {
    int C, R;
};

void PrintTo(const TCell& c, std::ostream* os) {
    *os << "cell " << c.C << ", " << c.R;
}

std::string CellName(const ::testing::TestParamInfo<TCell>& info) {
    return "Cell" + std::to_string(info.param.C) + "x" + std::to_string(info.param.R);
}

class Restoring : public FieldView, public ::testing::WithParamInterface<TCell> {};

// Catches a restore of the wrong rectangle, a pixel too many or few, or from the wrong source.
TEST_P(Restoring, RepaintsExactlyItsCellFromTheBackBuffer) {
    const TCell& cell = GetParam();
    DirtyEveryPixel();
    Stamp(3, cell.C * CellWidth, cell.R * CellHeight);
    const TShot before = Field();
    const TShot back = Back();

    Form().View().RestoreCell(cell.C, cell.R);

    const auto expected = [&](int x, int y) {
        const bool inside = x / CellWidth == cell.C && y / CellHeight == cell.R;
        return (inside ? back : before).At(x, y);
    };
    EXPECT_EQ(FirstDifference(Field(), expected), std::nullopt);
    EXPECT_EQ(ShownDiffers(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cells, Restoring,
                         ::testing::Values(TCell{0, 0}, TCell{5, 11}, TCell{2, 6}, TCell{3, 0},
                                           TCell{0, 11}, TCell{5, 0}),
                         CellName);

// Catches game-over text not red on white, blended, away from (11, 160) or beyond its box.
TEST_F(FieldView, GameOverIsRedLettersOnAWhiteBoxAtItsPlace) {
    const TShot before = Field();
    Form().View().DrawGameOver();
    const TShot field = Field();

    int left = FieldWidth;
    int top = FieldHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < FieldHeight; ++y) {
        for (int x = 0; x < FieldWidth; ++x) {
            if (field.At(x, y) != before.At(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    ASSERT_EQ(left, 11);
    ASSERT_EQ(top, 160);
    EXPECT_GE(bottom - top, 33);
    EXPECT_LE(right, FieldWidth);
    int red = 0;
    int white = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const toolkit::TColor p = field.At(x, y);
            ASSERT_TRUE(p == toolkit::clRed || p == toolkit::clWhite) << "pixel " << x << ", " << y;
            (p == toolkit::clRed ? red : white) += 1;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(white, red);
    EXPECT_EQ(field.At(10, 160), before.At(10, 160));
    EXPECT_EQ(field.At(11, 159), before.At(11, 159));
    EXPECT_EQ(ShownDiffers(), std::nullopt) << "the window shows another game-over text";
    EXPECT_EQ(FirstDifference(Back(), BackgroundTopLeft("JPEG1")), std::nullopt)
        << "the back buffer keeps the bare background";
}

} // namespace
} // namespace zuka::test
