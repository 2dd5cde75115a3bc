// What must hold of the main window between two events, checked after each one.
#pragma once

#include <cstdint>
#include <optional>

#include "app/form1.h"
#include "random/check_types.h"
#include "random/picture_checker.h"

namespace zuka::random_play {

class InvariantChecker {
public:
    // Checks `form` after an event that ran `trace`, and remembers what the next check compares
    // against.
    [[nodiscard]] std::optional<Failure> Check(TForm1& form, const CallTrace& trace);

    [[nodiscard]] const PictureChecker& Picture() const { return picture_; }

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
    PictureChecker picture_;
};

} // namespace zuka::random_play
