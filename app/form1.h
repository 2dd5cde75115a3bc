// The main window: owns every control, routes the four events into the game rules, and holds
// the game's state. The rules themselves live in game/, one concern a file.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

#include "game/state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "view/field_view.h"

namespace zuka {

// Where the window's outer frame stands on the screen, and the size of the client area inside it.
constexpr int FormLeft = 192;
constexpr int FormTop = 114;
constexpr int FormClientWidth = 378;
constexpr int FormClientHeight = 455;
constexpr int TimerInterval = 8;

// One block of the pair, with the sprite that shows it while it falls: a view into the state
// and the window that lives for a statement or two, so its members are references.
// NOLINTBEGIN(cppcoreguidelines-avoid-const-or-ref-data-members)
struct TBlockRef {
    std::int32_t& X;
    std::int32_t& Y;
    std::int32_t& Kind;
    toolkit::TImage& Sprite;
};
// NOLINTEND(cppcoreguidelines-avoid-const-or-ref-data-members)

class TForm1 : public toolkit::TForm {
public:
    TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    ~TForm1() override;

    // The visual controls belong to the window, which frees them; these point at them. The timer
    // is no control, and the window holds it.
    toolkit::TImage* ImageL{};
    toolkit::TImage* Image1L{};
    toolkit::TImage* Image2L{};
    toolkit::TButton* Button1{};
    std::unique_ptr<toolkit::TTimer> TimerL;
    toolkit::TImage* ImageLB{};
    toolkit::TEdit* EditL{};
    toolkit::TImage* Image5{};
    toolkit::TImage* Image6{};
    toolkit::TImage* Image7{};
    toolkit::TImage* Image8{};
    toolkit::TImage* Image9{};
    toolkit::TLabel* Label1{};
    toolkit::TLabel* Label2{};
    toolkit::TLabel* Label3{};
    toolkit::TLabel* Label4{};

    void Button1Click(toolkit::TObject* Sender);
    void TimerLTimer(toolkit::TObject* Sender);
    void FormKeyUp(toolkit::TObject* Sender, toolkit::Word& Key, toolkit::TShiftState Shift);
    void FormKeyDown(toolkit::TObject* Sender, toolkit::Word& Key, toolkit::TShiftState Shift);

    void LoadBackground();
    void SpawnPair();
    void MarkGroup(TMarkDirection Direction, int Kind, int Column, int Row);
    void MeasureGroup(int Kind, int X, int Y);
    void SettleBlock(TBlock Block);
    // Returns false when a new game began inside the event pump; the caller must then stop.
    [[nodiscard]] bool DropToRest(TBlock Block);
    void ResolveLanding();
    void Collapse();

    TBlockRef Block(TBlock block);
    // Moves a block and its sprite together.
    void MoveBlock(TBlock block, int dx, int dy);

    TFieldView& View() { return *view_; }

    TPlayState State;
    // The calendar clock in whole seconds that seeds the kinds; tests may fix it.
    std::function<std::time_t()> Clock = [] {
        return std::time(nullptr);
    };

private:
    void CreateControls();
    // The one-pixel step of a block in the timer tick, and its rest test.
    void StepBlock(TBlock block);
    [[nodiscard]] bool Rests(TBlock block);
    // Whether the cell below a block, one pixel ahead, is empty.
    [[nodiscard]] bool CanDrop(TBlock block);
    // Measures the group of seed i and clears it when it has four blocks or more.
    bool ClearGroup(int seed);
    void ShiftPair(int direction);
    void RotatePair();
    // Both sprites show a falling pair; once a drop has settled it, keys leave it alone.
    [[nodiscard]] bool PairFalling() const;
    // Runs the event pump once; returns false when a Start click inside it began a new game.
    [[nodiscard]] bool PumpEvents();

    std::unique_ptr<TFieldView> view_;
    // Counts the games that Start has begun, so that a drop interrupted by one can tell.
    std::uint64_t gameNumber_{0};
};

// The main window, created by the program entry.
extern TForm1* Form1;

} // namespace zuka
