// The main window as it comes up: the game state before the first Start, every control's place,
// size, caption and font, the tab and stacking order, and the four events routed to the game.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/rules_fixture.h"

namespace zuka::test {
namespace {

const QImage& PictureOf(toolkit::TImage& image) {
    return image.Picture().Bitmap().Image();
}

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
    EXPECT_FALSE(Form().TimerL->isActive());
    EXPECT_EQ(Form().TimerL->interval(), 8);
    EXPECT_FALSE(Form().Image1L->Visible());
    EXPECT_FALSE(Form().Image2L->Visible());
    EXPECT_EQ(Form().EditL->text().toStdString(), "");
    ShowActive();
    EXPECT_FALSE(Form().EditL->hasFocus());
}

// Catches templates swapped between kinds, left empty, or loaded with the wrong picture.
TEST_F(Window, KindImageHoldsTheFiveTemplatesWithTheirBlockPictures) {
    const toolkit::TImage* templates[] = {Form().Image5, Form().Image6, Form().Image7,
                                          Form().Image8, Form().Image9};
    for (int k = 1; k <= KindTotal; ++k) {
        ASSERT_EQ(S().KindImage[k], templates[k - 1]) << "kind " << k;
        toolkit::TBitmap expected;
        expected.LoadFromResourceName("Bitmap" + std::to_string(k));
        const QImage& shown = PictureOf(*S().KindImage[k]);
        EXPECT_EQ(shown.size(), QSize(CellWidth, CellHeight)) << "kind " << k;
        EXPECT_EQ(shown, expected.Image()) << "kind " << k;
    }
}

// Catches a start-up showing another, scaled or offset background, or differing buffers.
TEST_F(Window, PlayfieldShowsTheTopLeftOfJpeg1) {
    const QImage expected = BackgroundTopLeft("JPEG1");
    EXPECT_EQ(PictureOf(*Form().ImageL), expected);
    EXPECT_EQ(PictureOf(*Form().ImageLB), expected);
}

struct TControlPlace {
    const char* Name;
    QWidget& (*Of)(TForm1&);
    int Left, Top, Width, Height;
    bool Visible;
};

template <auto Member> QWidget& ControlOf(TForm1& form) {
    return *(form.*Member);
}

// The layout of the window, in creation order, which is also the stacking order.
const TControlPlace Places[] = {
    {.Name = "ImageLB",
     .Of = ControlOf<&TForm1::ImageLB>,
     .Left = 40,
     .Top = 80,
     .Width = 210,
     .Height = 360,
     .Visible = false},
    {.Name = "ImageL",
     .Of = ControlOf<&TForm1::ImageL>,
     .Left = 32,
     .Top = 72,
     .Width = 210,
     .Height = 360,
     .Visible = true},
    {.Name = "Image1L",
     .Of = ControlOf<&TForm1::Image1L>,
     .Left = 72,
     .Top = 104,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image2L",
     .Of = ControlOf<&TForm1::Image2L>,
     .Left = 120,
     .Top = 104,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image5",
     .Of = ControlOf<&TForm1::Image5>,
     .Left = 120,
     .Top = 272,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image6",
     .Of = ControlOf<&TForm1::Image6>,
     .Left = 128,
     .Top = 280,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image7",
     .Of = ControlOf<&TForm1::Image7>,
     .Left = 136,
     .Top = 288,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image8",
     .Of = ControlOf<&TForm1::Image8>,
     .Left = 144,
     .Top = 296,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Image9",
     .Of = ControlOf<&TForm1::Image9>,
     .Left = 152,
     .Top = 304,
     .Width = 35,
     .Height = 30,
     .Visible = false},
    {.Name = "Button1",
     .Of = ControlOf<&TForm1::Button1>,
     .Left = 32,
     .Top = 24,
     .Width = 75,
     .Height = 25,
     .Visible = true},
    {.Name = "EditL",
     .Of = ControlOf<&TForm1::EditL>,
     .Left = 120,
     .Top = 24,
     .Width = 121,
     .Height = 24,
     .Visible = true},
};

// Catches a control placed, sized or shown other than the layout, or outside the client area.
TEST_F(Window, EveryControlHasItsPlaceSizeAndVisibility) {
    const QRect client = Form().rect();
    for (const TControlPlace& p : Places) {
        const QWidget& control = p.Of(Form());
        EXPECT_EQ(control.geometry(), QRect(p.Left, p.Top, p.Width, p.Height)) << p.Name;
        EXPECT_EQ(!control.isHidden(), p.Visible) << p.Name;
        EXPECT_TRUE(client.contains(control.geometry())) << p.Name;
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
    const QRect client = Form().rect();
    for (const TLabelPlace& p : Labels) {
        toolkit::TLabel& label = p.Of(Form());
        EXPECT_EQ(label.text().toStdString(), p.Caption) << p.Name;
        EXPECT_EQ(label.pos(), QPoint(272, p.Top)) << p.Name;
        EXPECT_FALSE(label.isHidden()) << p.Name;
        const QFont font = label.font();
        EXPECT_EQ(font.pixelSize(), 12) << p.Name;
        const QFontMetrics metrics(font);
        const QString caption = QString::fromUtf8(p.Caption);
        EXPECT_GE(label.width(), metrics.horizontalAdvance(caption)) << p.Name;
        EXPECT_GE(label.height(), 12) << p.Name;
        EXPECT_TRUE(client.contains(label.geometry())) << p.Name;
        // The tests' machine has the Japanese face that the set-up installs.
        EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic")
            << p.Name << " is drawn in " << QFontInfo(font).family().toStdString();
        for (const QChar ch : caption) {
            EXPECT_TRUE(metrics.inFont(ch)) << p.Name << " has no glyph for U+" << std::hex
                                            << static_cast<unsigned>(ch.unicode());
        }
    }
}

// Catches a wrong window caption, Start caption, position, client size, colour, or font pixel
// size.
TEST_F(Window, CaptionsPositionSizeColourAndFonts) {
    EXPECT_EQ(Form().windowTitle().toStdString(), "\uFF3A\uFF35\uFF2B\uFF21");
    EXPECT_EQ(Form().Button1->text().toStdString(), "\u30B9\u30BF\u30FC\u30C8");
    EXPECT_EQ(Form().frameGeometry().topLeft(), QPoint(192, 114));
    EXPECT_EQ(Form().size(), QSize(378, 455));
    // A point of the client area that no control covers shows the window's colour.
    Form().Show();
    EXPECT_EQ(ColorAt(Form().grab().toImage(), 5, 5), toolkit::clBtnFace);

    EXPECT_EQ(QFontInfo(Form().font()).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(Form().EditL->font()).pixelSize(), 16);
    EXPECT_EQ(QFontInfo(Form().Button1->font()).pixelSize(), 12);
    const QFontMetrics button(Form().Button1->font());
    for (const QChar ch : Form().Button1->text()) {
        EXPECT_TRUE(button.inFont(ch))
            << "no glyph for U+" << std::hex << static_cast<unsigned>(ch.unicode());
    }
}

// Catches Start not being the first tab stop, or Tab not going from Start to the score box and
// round to Start again (Shift+Tab back).
TEST_F(Window, TabGoesFromTheStartButtonToTheScoreBoxAndBack) {
    ShowActive();
    EXPECT_TRUE(Form().Button1->hasFocus()) << "the first stop takes the focus";
    QTest::keyClick(Form().Button1, Qt::Key_Tab);
    EXPECT_TRUE(Form().EditL->hasFocus()) << "Tab from Start";
    QTest::keyClick(Form().EditL, Qt::Key_Tab);
    EXPECT_TRUE(Form().Button1->hasFocus()) << "Tab from the score box";
    QTest::keyClick(Form().Button1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Form().EditL->hasFocus()) << "Shift+Tab from Start";
}

// Catches the sprites stacked under the playfield, where a falling pair would be invisible.
TEST_F(Window, PictureControlsStackInCreationOrderWithTheSpritesOnTop) {
    const QObjectList& children = Form().children();
    int previous = -1;
    for (const TControlPlace& p : Places) {
        const int index = static_cast<int>(children.indexOf(&p.Of(Form())));
        ASSERT_GE(index, 0) << p.Name << " is not on the window";
        if (std::string(p.Name).starts_with("Image")) {
            EXPECT_GT(index, previous) << p.Name << " lies under an earlier picture";
            previous = index;
        }
    }

    // What the player sees: a sprite's pixel, not the field's, where it lies over the field.
    PlacePair(EntryPair);
    Form().Show();
    const QImage shot = Form().grab().toImage();
    const QPoint middle(Form().ImageL->Left() + 70 + 17, Form().ImageL->Top() + 15);
    EXPECT_EQ(shot.pixel(middle), qRgb(0xFF, 0, 0));
}

// Catches a handler left unbound: click, tick and keys must reach the game for real.
TEST_F(Window, ClickTickAndKeysReachTheGame) {
    ShowActive();

    QTest::mouseClick(Form().Button1, Qt::LeftButton);
    EXPECT_EQ(S().GameState, gsFalling);
    EXPECT_TRUE(Form().EditL->hasFocus());
    EXPECT_TRUE(Form().TimerL->isActive());
    // The timer's own tick, given here instead of waiting 8 ms for it.
    Form().TimerL->SetEnabled(false);
    const int y1 = S().Y1;
    Form().TimerL->Tick();
    EXPECT_EQ(S().Y1, y1 + 1) << "the timer's tick did not reach the game";

    const int x1 = S().X1;
    QTest::keyClick(Form().EditL, Qt::Key_Left);
    EXPECT_EQ(S().X1, x1 - CellWidth);

    QTest::keyRelease(Form().EditL, Qt::Key_Down);
    EXPECT_FALSE(Form().Image1L->Visible()) << "releasing Down drops the pair";
}

} // namespace
} // namespace zuka::test
