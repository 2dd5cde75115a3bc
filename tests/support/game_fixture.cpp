#include "support/game_fixture.h"

#include <string>

#include "support/shown_exceptions.h"
#include "toolkit/application.h"

namespace zuka::test {

void GameFixture::SetUp() {
    ShownExceptions().clear();
    vcl::Application->OnProcessMessages = nullptr;
    form_ = std::make_unique<TForm1>();
    ResetPumps();
}

void GameFixture::TearDown() {
    vcl::Application->OnProcessMessages = nullptr;
    form_.reset();
}

void GameFixture::StartGame(std::time_t seconds) {
    form_->Clock = [seconds] {
        return seconds;
    };
    form_->Button1->Click();
    form_->TimerL->SetEnabled(false);
}

void GameFixture::PlacePair(int x1, int y1, int kind1, int x2, int y2, int kind2) {
    const auto place = [this](TBlock block, int x, int y, int kind) {
        const TBlockRef b = form_->Block(block);
        b.Sprite.SetTransparent(true);
        b.Sprite.Picture().Bitmap().LoadFromResourceName("Bitmap" + std::to_string(kind));
        b.X = x;
        b.Y = y;
        b.Kind = kind;
        b.Sprite.SetLeft(form_->ImageL->Left() + x);
        b.Sprite.SetTop(form_->ImageL->Top() + y);
        b.Sprite.SetVisible(true);
    };
    place(TBlock::Block1, x1, y1, kind1);
    place(TBlock::Block2, x2, y2, kind2);
    form_->State.GameState = gsFalling;
}

void GameFixture::Tick(int times) {
    for (int i = 0; i < times; ++i) {
        form_->TimerLTimer(form_->TimerL.get());
    }
}

void GameFixture::KeyDown(vcl::Word key, vcl::TShiftState shift) {
    form_->FormKeyDown(form_.get(), key, shift);
}

void GameFixture::KeyUp(vcl::Word key, vcl::TShiftState shift) {
    form_->FormKeyUp(form_.get(), key, shift);
}

long long GameFixture::Pumps() const {
    return vcl::Application->ProcessMessagesCount() - pumpBase_;
}

void GameFixture::ResetPumps() {
    pumpBase_ = vcl::Application->ProcessMessagesCount();
}

bool GameFixture::SpriteMatchesBlock(TBlock block) {
    const TBlockRef b = form_->Block(block);
    return b.Sprite.Left() == form_->ImageL->Left() + b.X &&
           b.Sprite.Top() == form_->ImageL->Top() + b.Y;
}

} // namespace zuka::test
