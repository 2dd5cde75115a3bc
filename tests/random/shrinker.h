// Cuts a failing sequence of events down to a short one that still breaks the same invariant.
#pragma once

#include <functional>

#include "random/play_event.h"
#include "random/play_runner.h"

namespace zuka::random_play {

// Plays a candidate sequence and tells where it broke, as Replay does.
using PlayTrial = std::function<PlayOutcome(const PlaySequence&)>;

struct ShrinkResult {
    PlaySequence Events;
    PlayOutcome Outcome;
    int Trials{};
};

// `failed` is where `events` broke. Games before a Start that still shows the failure go first;
// then chunks of events, halving in size, are left out while the failure stays; then single
// events are simplified (shorter bursts, no modifiers, fewer and earlier pumped steps) and
// neighbouring bursts of ticks merged. Stops after `maxTrials` plays.
[[nodiscard]] ShrinkResult Shrink(const PlaySequence& events, const PlayOutcome& failed,
                                  const PlayTrial& trial, int maxTrials = 3000);

} // namespace zuka::random_play
