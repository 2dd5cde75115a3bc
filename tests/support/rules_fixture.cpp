/*
 * Reads a form back as plain values for tests to compare, and sets up the positions they start
 * from. Snapshot gathers the play state and what the controls report, while the picture checks go
 * through the playfield pixel by pixel and treat black in a template or sprite as transparent. The
 * fixture's methods prepare a game by way of the same form, and those that count pumps reset the
 * count last, so that the set-up is left out of it.
 */
#include "support/rules_fixture.h"

#include <string>
#include <utility>

#include "support/shown.h"
#include "support/well.h"
#include "toolkit/application.h"

namespace zuka::test {

namespace {

SpriteShot ShotOf(const toolkit::TImage& sprite) {
    return {.Left = sprite.Left(), .Top = sprite.Top(), .Visible = sprite.Visible()};
}

toolkit::TColor TemplatePixel(TForm1& form, int kind, int x, int y) {
    return form.State.KindImage[kind]->Canvas().Pixels(x, y);
}

} // namespace

PlaySnapshot Snapshot(TForm1& form) {
    const TPlayState& s = form.State;
    PlaySnapshot shot;
    shot.GameState = s.GameState;
    shot.Field = s.Field;
    shot.X1 = s.X1;
    shot.Y1 = s.Y1;
    shot.Kind1 = s.Kind1;
    shot.X2 = s.X2;
    shot.Y2 = s.Y2;
    shot.Kind2 = s.Kind2;
    shot.Score = s.Score;
    shot.PictureCounter = s.PictureCounter;
    // The sprites' places are the toolkit's own properties, but the score text and the timer are
    // asked of the window system, so the text can disagree with Score when the edit box was not
    // updated.
    shot.Sprite1 = ShotOf(*form.Image1L);
    shot.Sprite2 = ShotOf(*form.Image2L);
    shot.ScoreText = TextOf(*form.EditL);
    shot.TimerOn = Running(*form.TimerL);
    return shot;
}

// GoogleTest finds this by argument-dependent lookup and prints both snapshots with it when a
// comparison fails.
void PrintTo(const PlaySnapshot& shot, std::ostream* os) {
    *os << "{state " << static_cast<int>(shot.GameState) << ", block 1 (" << shot.X1 << ","
        << shot.Y1 << ") kind " << shot.Kind1 << " sprite (" << shot.Sprite1.Left << ","
        << shot.Sprite1.Top << (shot.Sprite1.Visible ? ") shown" : ") hidden") << ", block 2 ("
        << shot.X2 << "," << shot.Y2 << ") kind " << shot.Kind2 << " sprite (" << shot.Sprite2.Left
        << "," << shot.Sprite2.Top << (shot.Sprite2.Visible ? ") shown" : ") hidden") << ", score "
        << shot.Score << " \"" << shot.ScoreText << "\", pictures " << shot.PictureCounter
        << ", timer " << (shot.TimerOn ? "on" : "off") << ", well";
    // Field is indexed by column first, so the row runs in the outer loop to print the well as it
    // is seen, one group of digits a row, the floor row included.
    for (int r = 0; r <= FloorRow; ++r) {
        *os << ' ';
        for (int c = 0; c < ColumnCount; ++c) {
            *os << shot.Field[c][r];
        }
    }
    *os << '}';
}

TShot PlayfieldPixels(TForm1& form) {
    return PictureOf(*form.ImageL);
}

TShot ShownPlayfield(TForm1& form) {
    // Grab handles the pending events first, so a repaint still waiting is in the picture before
    // the playfield is cut out of it.
    return Grab(form).Part(BoundsOf(*form.ImageL));
}

TShot PlayfieldWithSprites(TForm1& form) {
    TShot seen = PictureOf(*form.ImageL);
    const TBox field = BoundsOf(*form.ImageL);
    // Block 2 is drawn last and so covers block 1 where they overlap.
    for (toolkit::TImage* sprite : {form.Image1L, form.Image2L}) {
        if (!IsVisible(*sprite)) {
            continue;
        }
        const TShot picture = PictureOf(*sprite);
        const TBox at = BoundsOf(*sprite);
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                // Both boxes count from the window's client area; their difference turns a sprite
                // pixel into a field pixel. With the field at 10 and the sprite at 80, the
                // sprite's column 3 falls on field column 73.
                const int fx = at.Left - field.Left + x;
                const int fy = at.Top - field.Top + y;
                // The bounds come first because Set throws outside the picture; a sprite reaching
                // over an edge is clipped instead.
                if (seen.Contains(fx, fy) && picture.At(x, y) != toolkit::clBlack) {
                    seen.Set(fx, fy, picture.At(x, y));
                }
            }
        }
    }
    return seen;
}

bool StampedAt(TForm1& form, int kind, int x, int y) {
    const toolkit::TCanvas& field = form.ImageL->Canvas();
    for (int px = 0; px < CellWidth; ++px) {
        for (int py = 0; py < CellHeight && y + py < FieldHeight; ++py) {
            const toolkit::TColor t = TemplatePixel(form, kind, px, py);
            // A black template pixel is passed over whatever the field shows there, so this does
            // not prove that the background is intact; CellShows does.
            if (t != toolkit::clBlack && field.Pixels(x + px, y + py) != t) {
                return false;
            }
        }
    }
    return true;
}

bool CellShows(TForm1& form, int c, int r, int kind) {
    const toolkit::TCanvas& field = form.ImageL->Canvas();
    const toolkit::TCanvas& background = form.ImageLB->Canvas();
    for (int px = 0; px < CellWidth; ++px) {
        for (int py = 0; py < CellHeight; ++py) {
            const int x = (c * CellWidth) + px;
            const int y = (r * CellHeight) + py;
            // Kind 0 has no template to read, so it counts as black all over and the whole cell
            // must match the background.
            const toolkit::TColor t =
                kind == 0 ? toolkit::clBlack : TemplatePixel(form, kind, px, py);
            // The background is read at the field's own coordinates, not the cell's, because the
            // two pictures lie one on the other.
            const toolkit::TColor expected = t != toolkit::clBlack ? t : background.Pixels(x, y);
            if (field.Pixels(x, y) != expected) {
                return false;
            }
        }
    }
    return true;
}

std::vector<std::string> CellsShownWrongly(TForm1& form) {
    std::vector<std::string> wrong;
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            if (!CellShows(form, c, r, form.State.Field[c][r])) {
                wrong.push_back(std::to_string(c) + "," + std::to_string(r));
            }
        }
    }
    return wrong;
}

int RedPixels(TForm1& form, const toolkit::TRect& rect) {
    const toolkit::TCanvas& field = form.ImageL->Canvas();
    int red = 0;
    for (int x = rect.Left; x < rect.Right; ++x) {
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            const toolkit::TColor p = field.Pixels(x, y);
            // TColor keeps red in its lowest byte, then green, then blue: 0x0000FF counts as red,
            // while white, 0xFFFFFF, fails on green.
            if ((p & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && ((p >> 16) & 0xFF) < 60) {
                ++red;
            }
        }
    }
    return red;
}

void RulesFixture::ShowActive() {
    // The qualifier is needed because this method hides the free function of the same name. A
    // failure returns from here only, before the pumps are reset, and the calling test runs on.
    ASSERT_TRUE(test::ShowActive(Form()));
    ResetPumps();
}

void RulesFixture::PlayFrom(const std::vector<std::string>& well, const TPairAt& pair) {
    StartGame();
    // The order matters: PaintWell draws the cells that SetWell has just written, and PlacePair
    // then replaces the pair the start put up.
    SetWell(S(), well);
    PaintWell();
    PlacePair(pair);
    ResetPumps();
}

void RulesFixture::PlaceSettledPair(int x1, int y1, int x2, int y2) {
    // Dividing by the cell size finds the cell under each block: with cells 35 wide, x 70 is
    // column 2. Both cells must hold a block, since the kind also picks the bitmap to load.
    PlacePair({.X1 = x1,
               .Y1 = y1,
               .Kind1 = S().Field[x1 / CellWidth][y1 / CellHeight],
               .X2 = x2,
               .Y2 = y2,
               .Kind2 = S().Field[x2 / CellWidth][y2 / CellHeight]});
    // PlacePair makes both sprites visible, so they can be hidden only after it.
    Form().Image1L->SetVisible(false);
    Form().Image2L->SetVisible(false);
}

void RulesFixture::ClickStart() {
    Click(*Form().Button1);
    // Click returns once the handler has run, so the timer ends up off whatever the handler did to
    // it.
    Form().TimerL->SetEnabled(false);
}

} // namespace zuka::test
