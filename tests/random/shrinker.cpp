/*
 * Searches greedily for a smaller failing play. Shrinking holds the best sequence so far, and its
 * passes propose candidates to Try, which replays each one and adopts it only when the same rule
 * breaks. Shrink makes one pass for the last useful Start, then repeats the other passes until a
 * round changes nothing or the trials run out. An adopted candidate is also cut after its failure,
 * so the best sequence can become shorter than proposed and the passes read its size again at each
 * step.
 */
#include "random/shrinker.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zuka::random_play {

namespace {

// Every event after the one that broke is noise, and so is the rest of its burst.
PlaySequence CutAfter(PlaySequence events, const PlayOutcome& outcome) {
    // Event is an index from zero and must lie inside `events`: with Event 4 of ten events, events
    // 0 to 4 stay.
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(outcome.Event) + 1, events.end());
    // Call counts from zero too, so a break at Call 2 leaves a burst of 3, with the breaking call
    // as its last.
    events.back().Top.Count = outcome.Call + 1;
    return events;
}

// The invariant that `outcome` broke, which every smaller candidate must break too.
std::string BrokenRule(const PlayOutcome& outcome) {
    // The constructor reaches this check before it cuts anything, and without a rule Try would
    // have nothing to compare with.
    if (!outcome.Failed) {
        throw std::invalid_argument("Shrink: the outcome given broke no invariant");
    }
    return outcome.Failed->Rule;
}

// Smaller variants of one event, simplest first.
std::vector<PlayEvent> Simpler(const PlayEvent& e) {
    // Each variant removes, lowers or resets something, so replacing an event by its own variants
    // over and over comes to an end.
    std::vector<PlayEvent> variants;
    for (std::size_t i = 0; i < e.Pumped.size(); ++i) {
        PlayEvent v = e;
        v.Pumped.erase(v.Pumped.begin() + static_cast<std::ptrdiff_t>(i));
        variants.push_back(std::move(v));
    }
    // The boldest cut comes first: a count of 10 offers 1, 5 and 9, while a count of 1 offers
    // nothing.
    for (const int count : {1, e.Top.Count / 2, e.Top.Count - 1}) {
        if (count >= 1 && count < e.Top.Count) {
            PlayEvent v = e;
            v.Top.Count = count;
            variants.push_back(std::move(v));
        }
    }
    if (e.Top.Shift != toolkit::TShiftState{}) {
        PlayEvent v = e;
        v.Top.Shift = {};
        variants.push_back(std::move(v));
    }
    for (std::size_t i = 0; i < e.Pumped.size(); ++i) {
        const PumpedStep& p = e.Pumped[i];
        // Count and modifiers are reset together, in one variant, which saves a play.
        if (p.What.Count > 1 || p.What.Shift != toolkit::TShiftState{}) {
            PlayEvent v = e;
            v.Pumped[i].What.Count = 1;
            v.Pumped[i].What.Shift = {};
            variants.push_back(std::move(v));
        }
        // A step at pump 8 is tried at pumps 1 and 4; one already at pump 1 has no earlier place.
        for (const int pump : {1, p.Pump / 2}) {
            if (pump >= 1 && pump < p.Pump) {
                PlayEvent v = e;
                v.Pumped[i].Pump = pump;
                variants.push_back(std::move(v));
            }
        }
    }
    return variants;
}

// The events and the outcome in best_ change together, so whenever a pass stops, best_ describes
// one failure. The object keeps only the address of `trial`, which must outlive it.
class Shrinking {
public:
    Shrinking(const PlaySequence& events, const PlayOutcome& failed, const PlayTrial& trial,
              int maxTrials)
        : trial_(&trial), maxTrials_(maxTrials), rule_(BrokenRule(failed)) {
        best_.Events = CutAfter(events, failed);
        best_.Outcome = failed;
    }

    // Takes `candidate` when it still breaks the same invariant.
    bool Try(const PlaySequence& candidate) {
        // A refusal here costs no play. Callers can't tell it from a candidate that passed, so a
        // pass that runs out of trials simply walks to its end.
        if (candidate.empty() || best_.Trials >= maxTrials_) {
            return false;
        }
        ++best_.Trials;
        PlayOutcome outcome = (*trial_)(candidate);
        // Another broken rule counts as no failure, or the search could drift to a different bug.
        if (!outcome.Failed || outcome.Failed->Rule != rule_) {
            return false;
        }
        // The candidate may break earlier than the old best did, so an index that a pass holds can
        // lie past the end afterwards. The cut reads `outcome` and so comes before the move.
        best_.Events = CutAfter(candidate, outcome);
        best_.Outcome = std::move(outcome);
        return true;
    }

    // Going backwards tries the shortest tail first, so the first success ends the search. Index 0
    // is left out because its tail is the whole sequence. `events` refers to best_.Events, which a
    // success replaces, hence the immediate return.
    void FromLastStart() {
        const PlaySequence& events = best_.Events;
        for (std::size_t i = events.size(); i-- > 1;) {
            if (events[i].Top.What == Action::Start &&
                Try(PlaySequence(events.begin() + static_cast<std::ptrdiff_t>(i), events.end()))) {
                return;
            }
        }
    }

    bool LeaveOutChunks() {
        bool progress = false;
        // Ten events give chunks of 5, 2 and 1; then 1 / 2 is 0 and the loop ends. A single event
        // gives no chunk at all.
        for (std::size_t chunk = best_.Events.size() / 2; chunk >= 1; chunk /= 2) {
            for (std::size_t at = 0; at < best_.Events.size();) {
                PlaySequence candidate = best_.Events;
                const auto first = candidate.begin() + static_cast<std::ptrdiff_t>(at);
                // The last chunk may be short: with 7 events, chunk 3 and `at` 6, one event is
                // removed.
                const std::size_t n = std::min(chunk, candidate.size() - at);
                candidate.erase(first, first + static_cast<std::ptrdiff_t>(n));
                if (Try(candidate)) {
                    // `at` stays, since the events that followed the removed chunk have moved into
                    // its place.
                    progress = true;
                } else {
                    at += chunk;
                }
            }
        }
        return progress;
    }

    // Two bursts of ticks in a row read as one: every call of a burst is checked all the same.
    bool MergeTicks() {
        bool progress = false;
        const auto plainTicks = [](const PlayEvent& e) {
            return e.Top.What == Action::Tick && e.Pumped.empty();
        };
        for (std::size_t i = 0; i + 1 < best_.Events.size();) {
            PlaySequence candidate = best_.Events;
            if (plainTicks(candidate[i]) && plainTicks(candidate[i + 1])) {
                // Bursts of 3 and 4 become one of 7. After a success `i` stays, so that the merged
                // burst can take in the next one as well.
                candidate[i].Top.Count += candidate[i + 1].Top.Count;
                candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                if (Try(candidate)) {
                    progress = true;
                    continue;
                }
            }
            ++i;
        }
        return progress;
    }

    bool SimplifyEvents() {
        bool progress = false;
        for (std::size_t i = 0; i < best_.Events.size(); ++i) {
            // A simpler event may allow a simpler one still, and a success may cut the sequence.
            for (bool changed = true; changed && i < best_.Events.size();) {
                changed = false;
                for (const PlayEvent& v : Simpler(best_.Events[i])) {
                    PlaySequence candidate = best_.Events;
                    candidate[i] = v;
                    if (Try(candidate)) {
                        progress = changed = true;
                        // The remaining variants were made from the event just replaced, so a new
                        // list is built from its successor.
                        break;
                    }
                }
            }
        }
        return progress;
    }

    [[nodiscard]] bool Exhausted() const { return best_.Trials >= maxTrials_; }
    // Moves the best sequence out, so it must be the last call on the object.
    ShrinkResult Result() { return std::move(best_); }

private:
    // A pointer rather than a reference keeps the shrinking state an assignable value.
    const PlayTrial* trial_;
    int maxTrials_;
    std::string rule_;
    ShrinkResult best_;
};

} // namespace

ShrinkResult Shrink(const PlaySequence& events, const PlayOutcome& failed, const PlayTrial& trial,
                    int maxTrials) {
    Shrinking s(events, failed, trial, maxTrials);
    s.FromLastStart();
    bool progress = true;
    while (progress && !s.Exhausted()) {
        progress = s.LeaveOutChunks();
        // The pass stands left of `||`, so it runs even when an earlier pass has already made
        // progress.
        progress = s.SimplifyEvents() || progress;
        progress = s.MergeTicks() || progress;
    }
    return s.Result();
}

} // namespace zuka::random_play
