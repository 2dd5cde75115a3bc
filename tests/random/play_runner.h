// Plays events of randomized play on a fresh main window, checking the invariants after each.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "app/form1.h"
#include "random/invariant_checker.h"
#include "random/play_event.h"

namespace zuka::random_play {

// Where a sequence first broke an invariant.
struct PlayOutcome {
    std::optional<Failure> Failed;
    std::size_t Event{};
    // Which call of that event's burst, from 0.
    int Call{};
};

struct PlayStats {
    long long Events{};
    long long Starts{};
    long long GamesOver{};
    long long Pumps{};
    long long PumpedEvents{};
    // Starts delivered from inside a drop's event pump: the case that re-entry guards protect.
    long long StartsInPump{};
    // Checks of the whole picture, and blocks found in it stamped one pixel low, as the rules
    // stamp a block that a drop settles where it already rested.
    long long PicturesCompared{};
    long long StampedLow{};
};

class PlayRunner {
public:
    PlayRunner();
    PlayRunner(const PlayRunner&) = delete;
    PlayRunner& operator=(const PlayRunner&) = delete;
    ~PlayRunner();

    // Runs `event`, checking after each call of its burst. On failure `call` tells which.
    [[nodiscard]] std::optional<Failure> Run(const PlayEvent& event, int& call);

    [[nodiscard]] const PlayStats& Stats() const { return stats_; }

private:
    void Deliver(const Step& step);
    void OnPump();

    std::unique_ptr<TForm1> form_;
    InvariantChecker checker_;
    CallTrace trace_;
    PlayStats stats_;
    const std::vector<PumpedStep>* pumped_{nullptr};
    int pumps_{0};
    int depth_{0};
};

// Plays `events` on a fresh window and tells where they first broke an invariant, if they did.
[[nodiscard]] PlayOutcome Replay(const PlaySequence& events);

// A report of a failed outcome, with the event that showed it.
[[nodiscard]] std::string Describe(const PlaySequence& events, const PlayOutcome& outcome);

} // namespace zuka::random_play
