// The main window as it comes up: the game state before the first Start, every control's place,
// size, caption and font, the tab and stacking order, and the four events routed to the game.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/keys.h"
#include "support/pictures.h"
#include "support/rules_fixture.h"
#include "support/shown.h"

namespace zuka::test {
namespace {

using Window = RulesFixture;

// Catches a constructor that starts a game, the timer, a sprite, text beyond the pictures, or
// gives the focus to the score box.
TEST_F(Window, StateAfterStartUpIsIdleAndEmpty) {
    EXPECT_EQ(S().GameState, gsIdle);
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r <= FloorRow; ++r) {
            EXPECT_EQ(S().Field[c][r], 0) << "cell " << c << ", " << r;
        }
    }
    EXPECT_EQ(S().X1, 0);
    EXPECT_EQ(S().Y1, 0);
    EXPECT_EQ(S().Kind1, 0);
    EXPECT_EQ(S().X2, 0);
    EXPECT_EQ(S().Y2, 0);
    EXPECT_EQ(S().Kind2, 0);
    EXPECT_EQ(S().Score, 0);
    EXPECT_EQ(S().PictureCounter, 1);
    EXPECT_FALSE(Running(*Form().TimerL));
    EXPECT_EQ(IntervalOf(*Form().TimerL), 8);
    EXPECT_FALSE(IsVisible(*Form().Image1L));
    EXPECT_FALSE(IsVisible(*Form().Image2L));
    EXPECT_EQ(TextOf(*Form().EditL), "");
    ShowActive();
    EXPECT_FALSE(HasFocus(*Form().EditL));
}

// Catches templates swapped between kinds, left empty, or loaded with the wrong picture.
TEST_F(Window, KindImageHoldsTheFiveTemplatesWithTheirBlockPictures) {
    const toolkit::TImage* templates[] = {Form().Image5, Form().Image6, Form().Image7,
                                          Form().Image8, Form().Image9};
    for (int k = 1; k <= KindTotal; ++k) {
        ASSERT_EQ(S().KindImage[k], templates[k - 1]) << "kind " << k;
        toolkit::TBitmap expected;
        expected.LoadFromResourceName("Bitmap" + std::to_string(k));
        const TShot shown = PictureOf(*S().KindImage[k]);
        EXPECT_EQ(shown.Width, CellWidth) << "kind " << k;
        EXPECT_EQ(shown.Height, CellHeight) << "kind " << k;
        EXPECT_EQ(FirstDifference(shown, PictureOf(expected)), std::nullopt) << "kind " << k;
    }
}

// Catches a start-up showing another, scaled or offset background, or differing buffers, in the
// bitmaps or on the window.
// The program's icon as its file holds it: one 32 x 32 picture of 16 colours, rows bottom first,
// two pixels a byte.
TShot MainIconPicture() {
    std::ifstream file(ZUKA_RES_DIR "/MAINICON.ico", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto le32 = [&bytes](std::size_t at) {
        return static_cast<std::size_t>(bytes.at(at) | (bytes.at(at + 1) << 8) |
                                        (bytes.at(at + 2) << 16) | (bytes.at(at + 3) << 24));
    };
    const std::size_t image = le32(18);
    const std::size_t palette = image + le32(image);
    const std::size_t pixels = palette + (std::size_t{16} * 4);
    TShot picture(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const unsigned char pair = bytes.at(pixels + (static_cast<std::size_t>(31 - y) * 16) +
                                                (static_cast<std::size_t>(x) / 2));
            const std::size_t entry =
                palette + (std::size_t{4} * ((x % 2 == 0) ? pair >> 4 : pair & 0xF));
            picture.Set(x, y,
                        toolkit::RGB(bytes.at(entry + 2), bytes.at(entry + 1), bytes.at(entry)));
        }
    }
    return picture;
}

// Catches a window that shows no icon or another than the program's: its frame and the task bar
// show it.
TEST_F(Window, ShowsTheProgramsIcon) {
    ShowActive();
    const TShot shown = IconOf(Form(), toolkit::RGB(1, 2, 3));
    ASSERT_EQ(shown.Width, 32);
    ASSERT_EQ(shown.Height, 32);
    EXPECT_EQ(FirstDifference(shown, MainIconPicture()), std::nullopt);
}

TEST_F(Window, PlayfieldShowsTheTopLeftOfJpeg1) {
    const TShot expected = BackgroundTopLeft("JPEG1");
    EXPECT_EQ(FirstDifference(PictureOf(*Form().ImageL), expected), std::nullopt);
    EXPECT_EQ(FirstDifference(PictureOf(*Form().ImageLB), expected), std::nullopt);
    ShowActive();
    EXPECT_EQ(FirstDifference(ShownPlayfield(Form()), expected), std::nullopt);
}

// What the window system reports of a control.
struct TControlReport {
    TBox Bounds;
    bool Visible{};
};

template <auto Member> TControlReport ReportOf(TForm1& form) {
    const auto& control = *(form.*Member);
    return {.Bounds = BoundsOf(control), .Visible = IsVisible(control)};
}

struct TControlPlace {
    const char* Name;
    TControlReport (*Of)(TForm1&);
    int Left, Top, Width, Height;
    bool Visible;
};

// The layout of the window, in creation order, which is also the stacking order.
const TControlPlace Places[] = {
    {.Name = "ImageLB",
     .Of = ReportOf<&TForm1::ImageLB>,
     .Left = 40,
     .Top = 80,
     .Width = 210,
     .Height = 360,
     .Visible = false},
    {.Name = "ImageL",
     .Of = ReportOf<&TForm1::ImageL>,
     .Left = 32,
     .Top = 72,
     .Width = 210,
     .Height = 360,
     .Visible = true},
    {.Name = "Image1L",
     .Of = ReportOf<&TForm1::Image1L>,
     .Left = 72,
     .Top = 104,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image2L",
     .Of = ReportOf<&TForm1::Image2L>,
     .Left = 120,
     .Top = 104,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image5",
     .Of = ReportOf<&TForm1::Image5>,
     .Left = 120,
     .Top = 272,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image6",
     .Of = ReportOf<&TForm1::Image6>,
     .Left = 128,
     .Top = 280,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image7",
     .Of = ReportOf<&TForm1::Image7>,
     .Left = 136,
     .Top = 288,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image8",
     .Of = ReportOf<&TForm1::Image8>,
     .Left = 144,
     .Top = 296,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image9",
     .Of = ReportOf<&TForm1::Image9>,
     .Left = 152,
     .Top = 304,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Button1",
     .Of = ReportOf<&TForm1::Button1>,
     .Left = 32,
     .Top = 24,
     .Width = 75,
     .Height = 25,
     .Visible = true},
    {.Name = "EditL",
     .Of = ReportOf<&TForm1::EditL>,
     .Left = 120,
     .Top = 24,
     .Width = 121,
     .Height = 24,
     .Visible = true},
};

// Catches a control placed, sized or shown other than the layout, or outside the client area.
TEST_F(Window, EveryControlHasItsPlaceSizeAndVisibility) {
    const TBox client{.Width = ClientOf(Form()).Width, .Height = ClientOf(Form()).Height};
    for (const TControlPlace& p : Places) {
        const TControlReport report = p.Of(Form());
        const TBox& bounds = report.Bounds;
        EXPECT_EQ(bounds,
                  (TBox{.Left = p.Left, .Top = p.Top, .Width = p.Width, .Height = p.Height}))
            << p.Name;
        EXPECT_EQ(report.Visible, p.Visible) << p.Name;
        EXPECT_TRUE(client.Contains(bounds)) << p.Name;
    }
}

struct TLabelPlace {
    const char* Name;
    toolkit::TLabel& (*Of)(TForm1&);
    int Top;
    const char* Caption;
};

template <auto Member> toolkit::TLabel& LabelOf(TForm1& form) {
    return *(form.*Member);
}

// Written with escapes so that the ideographic spaces (U+3000) around the full-width colon
// cannot pass for ordinary ones.
const TLabelPlace Labels[] = {
    {.Name = "Label1",
     .Of = LabelOf<&TForm1::Label1>,
     .Top = 112,
     .Caption = "\u2190 \u30AD\u30FC\u3000\uFF1A\u3000\u5DE6\u3078"},
    {.Name = "Label2",
     .Of = LabelOf<&TForm1::Label2>,
     .Top = 144,
     .Caption = "\u2192 \u30AD\u30FC\u3000\uFF1A\u3000\u53F3\u3078"},
    {.Name = "Label3",
     .Of = LabelOf<&TForm1::Label3>,
     .Top = 176,
     .Caption = "\u2191 \u30AD\u30FC\u3000\uFF1A\u3000\u56DE\u8EE2"},
    {.Name = "Label4",
     .Of = LabelOf<&TForm1::Label4>,
     .Top = 208,
     .Caption = "\u2193 \u30AD\u30FC\u3000\uFF1A\u3000\u843D\u4E0B"},
};

// Catches wrong captions (ordinary for ideographic spaces), cut-off labels, or tofu glyphs.
TEST_F(Window, LabelsShowTheirCaptionsWholeInAJapaneseFace) {
    const TBox client{.Width = ClientOf(Form()).Width, .Height = ClientOf(Form()).Height};
    for (const TLabelPlace& p : Labels) {
        toolkit::TLabel& label = p.Of(Form());
        EXPECT_EQ(TextOf(label), p.Caption) << p.Name;
        const TBox bounds = BoundsOf(label);
        EXPECT_EQ(bounds.Left, 272) << p.Name;
        EXPECT_EQ(bounds.Top, p.Top) << p.Name;
        EXPECT_TRUE(IsVisible(label)) << p.Name;
        EXPECT_EQ(PixelHeightOf(label), 12) << p.Name;
        EXPECT_GE(bounds.Width, TextWidthOf(label, p.Caption)) << p.Name;
        EXPECT_GE(bounds.Height, 12) << p.Name;
        EXPECT_TRUE(client.Contains(bounds)) << p.Name;
        // The tests' machine has the Japanese face that the set-up installs.
        EXPECT_EQ(FaceOf(label), "IPAPGothic") << p.Name;
        EXPECT_TRUE(ShowsEveryCharacter(label, p.Caption)) << p.Name << " shows an empty box";
    }
}

// Catches a wrong window caption, Start caption, position, client size, colour, or font pixel
// size.
TEST_F(Window, CaptionsPositionSizeColourAndFonts) {
    EXPECT_EQ(TitleOf(Form()), "\uFF3A\uFF35\uFF2B\uFF21");
    EXPECT_EQ(TextOf(*Form().Button1), "\u30B9\u30BF\u30FC\u30C8");
    const TBox frame = FrameOf(Form());
    EXPECT_EQ(frame.Left, 192);
    EXPECT_EQ(frame.Top, 114);
    const TBox client = ClientOf(Form());
    EXPECT_EQ(client.Width, 378);
    EXPECT_EQ(client.Height, 455);
    // A point of the client area that no control covers shows the window's colour.
    Form().Show();
    const TShot shown = Grab(Form());
    EXPECT_EQ(shown.Width, 378);
    EXPECT_EQ(shown.Height, 455);
    // The face of dialogs as the system's settings give it: 240, 240, 240 under Windows' and
    // Wine's default colours, the palette's window colour on Linux.
    EXPECT_EQ(shown.At(5, 5), toolkit::ShownColor(toolkit::clBtnFace));

    EXPECT_EQ(PixelHeightOf(Form()), 12);
    EXPECT_EQ(PixelHeightOf(*Form().EditL), 16);
    EXPECT_EQ(PixelHeightOf(*Form().Button1), 12);
    EXPECT_TRUE(ShowsEveryCharacter(*Form().Button1, TextOf(*Form().Button1)))
        << "the Start button shows an empty box";
}

// Catches Start not being the first tab stop, or Tab not going from Start to the score box and
// round to Start again (Shift+Tab back).
TEST_F(Window, TabGoesFromTheStartButtonToTheScoreBoxAndBack) {
    ShowActive();
    EXPECT_TRUE(HasFocus(*Form().Button1)) << "the first stop takes the focus";
    PressKey(Form(), key::Tab);
    ReleaseKey(Form(), key::Tab);
    EXPECT_TRUE(HasFocus(*Form().EditL)) << "Tab from Start";
    PressKey(Form(), key::Tab);
    ReleaseKey(Form(), key::Tab);
    EXPECT_TRUE(HasFocus(*Form().Button1)) << "Tab from the score box";
    PressKey(Form(), key::Tab, {.Shift = true});
    ReleaseKey(Form(), key::Tab, {.Shift = true});
    EXPECT_TRUE(HasFocus(*Form().EditL)) << "Shift+Tab from Start";
}

// Catches the sprites stacked under the playfield, where a falling pair would be invisible.
TEST_F(Window, TheSpritesShowOverThePlayfield) {
    // What the player sees: a sprite's pixel, not the field's, where it lies over the field.
    PlacePair(EntryPair);
    Form().Show();
    const TShot shot = Grab(Form());
    EXPECT_EQ(shot.At(Form().ImageL->Left() + 70 + 17, Form().ImageL->Top() + 15), toolkit::clRed);
    // Block 2's ring, away from its hole.
    EXPECT_EQ(shot.At(Form().ImageL->Left() + 105 + 9, Form().ImageL->Top() + 9),
              toolkit::RGB(0, 0, 0xFF));
    EXPECT_EQ(FirstDifference(ShownPlayfield(Form()), PlayfieldWithSprites(Form())), std::nullopt);
}

// Catches a handler left unbound: click, tick and keys must reach the game for real.
TEST_F(Window, ClickTickAndKeysReachTheGame) {
    ShowActive();

    Click(*Form().Button1);
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_TRUE(HasFocus(*Form().EditL));
    EXPECT_TRUE(Running(*Form().TimerL));
    // The timer's own tick, given here instead of waiting 8 ms for it.
    Form().TimerL->SetEnabled(false);
    const int y1 = S().Y1;
    Fire(*Form().TimerL);
    EXPECT_EQ(S().Y1, y1 + 1) << "the timer's tick did not reach the game";

    const int x1 = S().X1;
    PressKey(Form(), key::Left);
    ReleaseKey(Form(), key::Left);
    EXPECT_EQ(S().X1, x1 - CellWidth);

    ReleaseKey(Form(), key::Down);
    EXPECT_FALSE(IsVisible(*Form().Image1L)) << "releasing Down drops the pair";
}

} // namespace
} // namespace zuka::test
