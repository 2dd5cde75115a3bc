// Endless random events of play from a seed: ticks, every key, Starts, steps inside a pump.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

#include "random/play_event.h"

namespace zuka::random_play {

class EventGenerator {
public:
    explicit EventGenerator(std::uint64_t seed) : random_(seed) {}

    [[nodiscard]] PlayEvent Next();

private:
    // One to three steps for the pumps 1 to `lastPump` of the event.
    void AddPumpedSteps(PlayEvent& e, int lastPump);
    // A step for the pump of a drop: mostly the events that a drop must survive.
    [[nodiscard]] Step PumpedStepNow();
    // A key-down; a held key repeats it, 2 to `most` times in all.
    [[nodiscard]] Step KeyDownOf(toolkit::Word key, int repeatPerMille, int most);
    [[nodiscard]] Step TickBurst();
    [[nodiscard]] toolkit::Word GameKey();
    [[nodiscard]] toolkit::Word AnyKey();
    [[nodiscard]] toolkit::TShiftState Modifiers();
    [[nodiscard]] std::time_t Clock();

    // Plain modulo of the raw engine output, so that a seed makes the same events everywhere.
    [[nodiscard]] int Below(int n) {
        return static_cast<int>(random_() % static_cast<unsigned>(n));
    }
    [[nodiscard]] bool Chance(int perMille) { return Below(1000) < perMille; }
    template <class T, std::size_t N> [[nodiscard]] T Pick(const std::array<T, N>& from) {
        return from[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

    std::mt19937_64 random_;
};

} // namespace zuka::random_play
