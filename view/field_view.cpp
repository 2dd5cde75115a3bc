#include "view/field_view.h"

#include <string>

#include "game/state.h"
#include "toolkit/jpeg_image.h"
#include "toolkit/resource_stream.h"

namespace zuka {

namespace {
constexpr int GameOverLeft = 11;
constexpr int GameOverTop = 160;
constexpr int GameOverPoints = 25;
} // namespace

void TFieldView::LoadBackground(std::int32_t& pictureCounter) {
    vcl::TJPEGImage picture;
    const int n = pictureCounter % BackgroundCount;
    vcl::TResourceStream stream("JPEG" + std::to_string(n + 1), "JPEG");
    ++pictureCounter;
    picture.LoadFromStream(stream);
    backBuffer_.Canvas().Draw(0, 0, picture);
    const vcl::TRect whole = vcl::Rect(0, 0, FieldWidth, FieldHeight);
    field_.Canvas().CopyRect(whole, backBuffer_.Canvas(), whole);
}

void TFieldView::StampBlock(vcl::TCanvas& Source, int X, int Y) {
    vcl::TCanvas& target = field_.Canvas();
    for (int x = 0; x < CellWidth; ++x) {
        for (int y = 0; y < CellHeight; ++y) {
            const vcl::TColor c = Source.Pixels(x, y);
            if (c != vcl::clBlack) {
                target.SetPixels(X + x, Y + y, c);
            }
        }
    }
}

void TFieldView::RestoreCell(int c, int r) {
    const vcl::TRect cell =
        vcl::Rect(c * CellWidth, r * CellHeight, (c + 1) * CellWidth, (r + 1) * CellHeight);
    field_.Canvas().CopyRect(cell, backBuffer_.Canvas(), cell);
}

void TFieldView::DrawGameOver() {
    vcl::TCanvas& canvas = field_.Canvas();
    canvas.Font.Color = vcl::clRed;
    canvas.Font.SetSize(GameOverPoints);
    canvas.TextOut(GameOverLeft, GameOverTop, "GAME OVER!");
}

} // namespace zuka
