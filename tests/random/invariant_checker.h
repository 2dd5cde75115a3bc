// What must hold of the main window between two events, checked after each one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/form1.h"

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
};

class InvariantChecker {
public:
    // Checks `form` after an event that ran `trace`, and remembers what the next check compares
    // against.
    [[nodiscard]] std::optional<Failure> Check(TForm1& form, const CallTrace& trace);

private:
    [[nodiscard]] std::optional<Failure> CheckPhase(const TPlayState& s, const CallTrace& trace);
    [[nodiscard]] std::optional<Failure> CheckWell(const TPlayState& s, const CallTrace& trace);
    [[nodiscard]] static std::optional<Failure> CheckPair(TForm1& form);
    [[nodiscard]] std::optional<Failure> CheckScore(TForm1& form, const CallTrace& trace);

    bool started_{false};
    TGameState phase_{gsIdle};
    std::int32_t score_{0};
    // The well as the last event left it: a finished game keeps it until Start.
    TField field_{};
};

} // namespace zuka::random_play
