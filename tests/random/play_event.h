// The events of randomized play, and how a sequence of them prints as code that replays it.
#pragma once

#include <ctime>
#include <ostream>
#include <vector>

#include "toolkit/types.h"

namespace zuka::random_play {

enum class Action { Tick, KeyDown, KeyUp, Start };

// One handler call, or several of the same in a row: ticks come in bursts, and a held key
// repeats its key-down. Each call of a burst counts as an event of its own.
struct Step {
    Action What{Action::Tick};
    toolkit::Word Key{};
    toolkit::TShiftState Shift{};
    int Count{1};
    // The calendar clock a Start seeds the game from.
    std::time_t Clock{};
    friend bool operator==(const Step&, const Step&) = default;
};

[[nodiscard]] Step Tick(int count = 1);
[[nodiscard]] Step KeyDown(toolkit::Word key, toolkit::TShiftState shift = {}, int count = 1);
[[nodiscard]] Step KeyUp(toolkit::Word key, toolkit::TShiftState shift = {});
[[nodiscard]] Step Start(std::time_t clock);

// A step delivered at the start of the n-th event pump (1 is the first) that the outer step
// runs, counting the pumps of every drop inside it, nested ones too.
struct PumpedStep {
    int Pump{1};
    Step What;
    friend bool operator==(const PumpedStep&, const PumpedStep&) = default;
};

struct PlayEvent {
    // Implicit, so that a plain step reads as an event in a list.
    PlayEvent(Step top) : Top(top) {}
    PlayEvent(Step top, std::vector<PumpedStep> pumped) : Top(top), Pumped(std::move(pumped)) {}

    Step Top;
    std::vector<PumpedStep> Pumped;
    friend bool operator==(const PlayEvent&, const PlayEvent&) = default;
};

using PlaySequence = std::vector<PlayEvent>;

// Writes `events` as the initialiser of a PlaySequence, one event a line.
void PrintAsCode(std::ostream& os, const PlaySequence& events);
std::ostream& operator<<(std::ostream& os, const Step& step);

} // namespace zuka::random_play
