#include "random/event_generator.h"

#include "toolkit/key_codes.h"

namespace zuka::random_play {

namespace {

constexpr std::array GameKeys{toolkit::vk::Left,    toolkit::vk::Up,      toolkit::vk::Right,
                              toolkit::vk::Down,    toolkit::vk::Numpad2, toolkit::vk::Numpad4,
                              toolkit::vk::Numpad5, toolkit::vk::Numpad6};
constexpr std::array DropKeys{toolkit::vk::Down, toolkit::vk::Numpad2};
// A hard drop from the top pumps about 80 times, once every fourth pixel.
constexpr int PumpsOfALongDrop = 80;

} // namespace

// Each random draw is its own statement: the order in which a call's arguments are worked out
// is the compiler's choice, and a seed must make the same events whatever the compiler.
PlayEvent EventGenerator::Next() {
    const int roll = Below(1000);
    if (roll < 600) {
        PlayEvent e(TickBurst());
        // A tick that lands a pair side by side drops the higher block through the pump.
        if (Chance(150)) {
            AddPumpedSteps(e, PumpsOfALongDrop / 2);
        }
        return e;
    }
    if (roll < 760) {
        return KeyDownOf(GameKey(), 250, 8);
    }
    if (roll < 900) {
        const bool drop = Chance(600);
        const toolkit::Word key = drop ? Pick(DropKeys) : GameKey();
        PlayEvent e(KeyUp(key, Modifiers()));
        if (drop && Chance(500)) {
            // Early pumps are reached by every drop, late ones only by long drops.
            AddPumpedSteps(e, Chance(500) ? 8 : PumpsOfALongDrop);
        }
        return e;
    }
    if (roll < 947) {
        return KeyDownOf(AnyKey(), 200, 5);
    }
    if (roll < 997) {
        return KeyUp(AnyKey(), Modifiers());
    }
    return Start(Clock());
}

void EventGenerator::AddPumpedSteps(PlayEvent& e, int lastPump) {
    for (int n = 1 + Below(3); n > 0; --n) {
        const int pump = 1 + Below(lastPump);
        e.Pumped.push_back({pump, PumpedStepNow()});
    }
}

Step EventGenerator::PumpedStepNow() {
    const int roll = Below(100);
    if (roll < 35) {
        return Start(Clock());
    }
    if (roll < 55) {
        const toolkit::Word key = Pick(DropKeys);
        return KeyUp(key, Modifiers());
    }
    if (roll < 75) {
        return KeyDownOf(GameKey(), 200, 4);
    }
    if (roll < 90) {
        return Tick(1 + Below(3));
    }
    if (Chance(500)) {
        return KeyDownOf(AnyKey(), 0, 1);
    }
    return KeyUp(AnyKey(), Modifiers());
}

Step EventGenerator::KeyDownOf(toolkit::Word key, int repeatPerMille, int most) {
    const toolkit::TShiftState shift = Modifiers();
    const int count = Chance(repeatPerMille) ? 2 + Below(most - 1) : 1;
    return KeyDown(key, shift, count);
}

Step EventGenerator::TickBurst() {
    const int roll = Below(100);
    if (roll < 50) {
        return Tick(1);
    }
    return Tick(roll < 80 ? 2 + Below(9) : 11 + Below(50));
}

toolkit::Word EventGenerator::GameKey() {
    return Pick(GameKeys);
}

toolkit::Word EventGenerator::AnyKey() {
    return static_cast<toolkit::Word>(Below(256));
}

toolkit::TShiftState EventGenerator::Modifiers() {
    if (Chance(700)) {
        return {};
    }
    const int bits = Below(8);
    return {.Shift = (bits & 1) != 0, .Ctrl = (bits & 2) != 0, .Alt = (bits & 4) != 0};
}

std::time_t EventGenerator::Clock() {
    return static_cast<std::time_t>(random_() % 2'000'000'000);
}

} // namespace zuka::random_play
