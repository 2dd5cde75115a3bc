// What the tests of the game rules share: a record of the visible state to compare before and
// after an event, the settled pair a hard drop leaves, a well painted as if its blocks had come
// to rest, checks of the playfield picture against the well, and hooks into the event pump.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/shot.h"

namespace zuka::test {

struct SpriteShot {
    int Left{};
    int Top{};
    bool Visible{};
    friend bool operator==(const SpriteShot&, const SpriteShot&) = default;
};

// Everything an event may change that the player can see or that the next event reads.
struct PlaySnapshot {
    TGameState GameState{};
    TField Field{};
    std::int32_t X1{}, Y1{}, Kind1{}, X2{}, Y2{}, Kind2{};
    std::int32_t Score{};
    std::int32_t PictureCounter{};
    SpriteShot Sprite1;
    SpriteShot Sprite2;
    std::string ScoreText;
    bool TimerOn{};
    friend bool operator==(const PlaySnapshot&, const PlaySnapshot&) = default;
};

[[nodiscard]] PlaySnapshot Snapshot(TForm1& form);
void PrintTo(const PlaySnapshot& shot, std::ostream* os);

// A copy of the playfield's pixels, to compare before and after an event.
[[nodiscard]] TShot PlayfieldPixels(TForm1& form);
// The playfield as the window shows it, sprites and all; the window must be shown.
[[nodiscard]] TShot ShownPlayfield(TForm1& form);
// What the window must show there: the playfield's picture with the non-black pixels of each
// visible sprite over it, as the transparent sprites of a spawn are drawn.
[[nodiscard]] TShot PlayfieldWithSprites(TForm1& form);

// Whether every non-black pixel of the template of `kind` shows in the playfield with the
// picture's top-left at (x, y); pixels below the playfield are left out.
[[nodiscard]] bool StampedAt(TForm1& form, int kind, int x, int y);
// Whether cell (c, r) shows the bare background (kind 0), or the template of `kind` over it.
[[nodiscard]] bool CellShows(TForm1& form, int c, int r, int kind);
// The cells whose pixels disagree with what the well holds, as "c,r" strings; meaningful when
// every block lies on its row's top edge and nothing else is painted on the field.
[[nodiscard]] std::vector<std::string> CellsShownWrongly(TForm1& form);
// Pixels in `rect` of the playfield that are clearly red.
[[nodiscard]] int RedPixels(TForm1& form, const toolkit::TRect& rect);

class RulesFixture : public GameFixture {
protected:
    // Shows the window and activates it: only an active window reports its focus.
    void ShowActive();
    // Stamps every block of the well from its kind's template, as if each had come to rest.
    void PaintWell() { test::PaintWell(Form()); }
    // Starts a game with the well set from `well` (as SetWell takes it) and painted, and `pair`
    // falling over it; the pumps are counted from here.
    void PlayFrom(const std::vector<std::string>& well, const TPairAt& pair);
    // The state a hard drop leaves: the pair at these positions, its kinds those of the cells
    // there, both sprites hidden, GameState gsFalling.
    void PlaceSettledPair(int x1, int y1, int x2, int y2);
    // Clicks Start from inside a handler, then stops the real timer as StartGame does.
    void ClickStart();
};

} // namespace zuka::test
