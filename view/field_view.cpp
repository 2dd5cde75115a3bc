/*
 * Keeps the bare background in a hidden buffer and draws blocks and text on the visible field
 * alone, so a cell can be wiped by copying it back from the buffer. A background must be loaded
 * before cells are restored.
 */
#include "view/field_view.h"

#include <string>

#include "game/state.h"
#include "toolkit/graphics.h"
#include "toolkit/resources.h"

namespace zuka {

namespace {
constexpr int GameOverLeft = 11;
constexpr int GameOverTop = 160;
constexpr int GameOverPoints = 25;
} // namespace

void TFieldView::LoadBackground(std::int32_t& pictureCounter) {
    toolkit::TJPEGImage picture;
    // Counter 4 picks JPEG5 and counter 5 wraps to JPEG1. The counter must not be negative, as the
    // remainder would be too.
    const int n = pictureCounter % BackgroundCount;
    toolkit::TResourceStream stream("JPEG" + std::to_string(n + 1), "JPEG");
    ++pictureCounter;
    picture.LoadFromStream(stream);
    backBuffer_.Canvas().Draw(0, 0, picture);
    const toolkit::TRect whole{.Left = 0, .Top = 0, .Right = FieldWidth, .Bottom = FieldHeight};
    // This covers the whole field, so blocks already stamped there disappear and must be stamped
    // again.
    field_.Canvas().CopyRect(whole, backBuffer_.Canvas(), whole);
}

void TFieldView::StampBlock(toolkit::TCanvas& Source, int X, int Y) {
    toolkit::TCanvas& target = field_.Canvas();
    for (int x = 0; x < CellWidth; ++x) {
        for (int y = 0; y < CellHeight; ++y) {
            const toolkit::TColor c = Source.Pixels(x, y);
            // Black acts as transparent, leaving whatever the field already shows at that pixel.
            if (c != toolkit::clBlack) {
                target.SetPixels(X + x, Y + y, c);
            }
        }
    }
}

void TFieldView::RestoreCell(int c, int r) {
    const toolkit::TRect cell{.Left = c * CellWidth,
                              .Top = r * CellHeight,
                              .Right = (c + 1) * CellWidth,
                              .Bottom = (r + 1) * CellHeight};
    field_.Canvas().CopyRect(cell, backBuffer_.Canvas(), cell);
}

void TFieldView::DrawGameOver() {
    toolkit::TCanvas& canvas = field_.Canvas();
    canvas.Font.Color = toolkit::clRed;
    canvas.Font.SetSize(GameOverPoints);
    canvas.TextOut(GameOverLeft, GameOverTop, "GAME OVER!");
}

} // namespace zuka
