// What a check of randomized play is told about one handler call, and how it reports a break.
#pragma once

#include <string>

#include "random/play_event.h"

namespace zuka::random_play {

struct Failure {
    // Which invariant broke; shrinking keeps a sequence only while the same one breaks.
    std::string Rule;
    std::string Detail;
};

// What ran inside one handler call, counting the calls made from its event pumps.
struct CallTrace {
    int Starts{};
    int Ticks{};
    // A key handler handed back a different key code: keys must never be consumed.
    bool KeyChanged{};
    // The handler the runner called; what its event pumps delivered is counted above.
    Action Top{Action::Tick};
};

} // namespace zuka::random_play
