// The playfield as the player sees it: the background, blocks stamped at rest, cells restored
// from the back buffer, and the game-over text.
#pragma once

#include <cstdint>

#include "toolkit/controls.h"

namespace zuka {

// The background pictures JPEG1 to JPEG5, shown in turn.
constexpr int BackgroundCount = 5;

class TFieldView {
public:
    // `field` is the visible playfield, `backBuffer` the hidden copy of the bare background.
    TFieldView(toolkit::TImage& field, toolkit::TImage& backBuffer)
        : field_(field), backBuffer_(backBuffer) {}
    // It draws into the window's own controls, and a copy would draw there too.
    TFieldView(const TFieldView&) = delete;
    TFieldView& operator=(const TFieldView&) = delete;
    ~TFieldView() = default;

    // Shows background JPEG(n mod 5 + 1) for n = pictureCounter, in the back buffer and over the
    // whole field, and counts it.
    void LoadBackground(std::int32_t& pictureCounter);
    // Paints the non-black pixels of a 35 x 30 block picture with its top-left at (X, Y).
    void StampBlock(toolkit::TCanvas& Source, int X, int Y);
    // Repaints cell (c, r) from the back buffer.
    void RestoreCell(int c, int r);
    void DrawGameOver();

private:
    toolkit::TImage& field_;
    toolkit::TImage& backBuffer_;
};

} // namespace zuka
