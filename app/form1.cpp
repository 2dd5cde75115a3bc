#include "app/form1.h"

#include <string>

#include "toolkit/application.h"

namespace zuka {

TForm1* Form1 = nullptr;

namespace {

struct TImageLayout {
    toolkit::TImage* TForm1::*member;
    int left, top, width, height;
    bool visible;
};

// The layout tables read as the layout does, a row a control; with designators each row would
// spread over six lines.
// NOLINTBEGIN(modernize-use-designated-initializers)

// The picture controls in creation order, which is also their stacking order: the sprites lie
// above the playfield.
const TImageLayout ImageLayout[] = {
    {&TForm1::ImageLB, 40, 80, FieldWidth, FieldHeight, false},
    {&TForm1::ImageL, 32, 72, FieldWidth, FieldHeight, true},
    {&TForm1::Image1L, 72, 104, CellWidth, CellHeight, false},
    {&TForm1::Image2L, 120, 104, CellWidth, CellHeight, false},
    {&TForm1::Image5, 120, 272, CellWidth, CellHeight, false},
    {&TForm1::Image6, 128, 280, CellWidth, CellHeight, false},
    {&TForm1::Image7, 136, 288, CellWidth, CellHeight, false},
    {&TForm1::Image8, 144, 296, CellWidth, CellHeight, false},
    {&TForm1::Image9, 152, 304, CellWidth, CellHeight, false},
};

struct TLabelLayout {
    toolkit::TLabel* TForm1::*member;
    int top;
    const char* caption;
};

// The gaps around the full-width colon are ideographic spaces.
const TLabelLayout LabelLayout[] = {
    {&TForm1::Label1, 112, "← キー　：　左へ"},
    {&TForm1::Label2, 144, "→ キー　：　右へ"},
    {&TForm1::Label3, 176, "↑ キー　：　回転"},
    {&TForm1::Label4, 208, "↓ キー　：　落下"},
};
// NOLINTEND(modernize-use-designated-initializers)
constexpr int LabelLeft = 272;
constexpr int LabelWidth = 86;
constexpr int LabelHeight = 12;

} // namespace

TForm1::TForm1() {
    CreateControls();
    LoadBackground();
    State.KindImage = {nullptr, Image5, Image6, Image7, Image8, Image9};
    for (int k = 1; k <= KindTotal; ++k) {
        State.KindImage[k]->Picture().Bitmap().LoadFromResourceName("Bitmap" + std::to_string(k));
    }
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    SetCaption("ＺＵＫＡ");
    SetPosition(FormLeft, FormTop);
    SetClientSize(FormClientWidth, FormClientHeight);
    SetColor(toolkit::clBtnFace);
    SetFont(toolkit::TFont{.Height = 12});
    KeyPreview = true;
    OnKeyDown = [this](toolkit::TObject* s, toolkit::Word& k, toolkit::TShiftState sh) {
        FormKeyDown(s, k, sh);
    };
    OnKeyUp = [this](toolkit::TObject* s, toolkit::Word& k, toolkit::TShiftState sh) {
        FormKeyUp(s, k, sh);
    };

    for (const TImageLayout& l : ImageLayout) {
        auto*& image = this->*l.member;
        image = new toolkit::TImage(*this);
        image->SetBounds(l.left, l.top, l.width, l.height);
        image->SetVisible(l.visible);
    }
    view_ = std::make_unique<TFieldView>(*ImageL, *ImageLB);

    for (const TLabelLayout& l : LabelLayout) {
        auto*& label = this->*l.member;
        label = new toolkit::TLabel(*this);
        label->SetBounds(LabelLeft, l.top, LabelWidth, LabelHeight);
        label->SetCaption(l.caption);
    }

    // Start is made before the score box: the focus goes through the controls in the order they
    // are made, so Start is the first tab stop and Tab goes on to the score box.
    Button1 = new toolkit::TButton(*this);
    Button1->SetBounds(32, 24, 75, 25);
    Button1->SetCaption("スタート");
    Button1->OnClick = [this](toolkit::TObject* s) {
        Button1Click(s);
    };

    EditL = new toolkit::TEdit(*this);
    EditL->SetBounds(120, 24, 121, 24);
    EditL->SetFont(toolkit::TFont{.Height = 16});

    TimerL = std::make_unique<toolkit::TTimer>();
    TimerL->SetEnabled(false);
    TimerL->SetInterval(TimerInterval);
    TimerL->OnTimer = [this](toolkit::TObject* s) {
        TimerLTimer(s);
    };
}

void TForm1::LoadBackground() {
    view_->LoadBackground(State.PictureCounter);
}

TBlockRef TForm1::Block(TBlock block) {
    if (block == TBlock::Block1) {
        return {.X = State.X1, .Y = State.Y1, .Kind = State.Kind1, .Sprite = *Image1L};
    }
    return {.X = State.X2, .Y = State.Y2, .Kind = State.Kind2, .Sprite = *Image2L};
}

void TForm1::MoveBlock(TBlock block, int dx, int dy) {
    const TBlockRef b = Block(block);
    b.X += dx;
    b.Y += dy;
    // In one step, so that its old and new places are repainted once each.
    b.Sprite.SetBounds(b.Sprite.Left() + dx, b.Sprite.Top() + dy, b.Sprite.Width(),
                       b.Sprite.Height());
}

// NOLINTNEXTLINE(readability-make-member-function-const): its handlers may start a new game.
bool TForm1::PumpEvents() {
    const std::uint64_t game = gameNumber_;
    toolkit::Application->ProcessMessages();
    return gameNumber_ == game;
}

} // namespace zuka
