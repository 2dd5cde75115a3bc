/*
 * Drives a fresh main window by calling its handlers directly and has the checker judge it after
 * each call of a burst. When a handler pumps messages, the application's hook leads back into
 * OnPump, which delivers the steps planned for that pump, so handlers run nested inside one
 * another. The trace gathers what ran within one outer call, nested steps included. Replay plays a
 * sequence up to its first failure, and Describe puts that outcome into words.
 */
#include "random/play_runner.h"

#include <exception>
#include <sstream>

#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "toolkit/application.h"

namespace zuka::random_play {

PlayRunner::PlayRunner() {
    // Cleared before the form is made, so an exception shown while it is being built still counts
    // against this run.
    zuka::test::ShownExceptions().clear();
    form_ = std::make_unique<TForm1>();
    toolkit::Application->OnProcessMessages = [this] {
        OnPump();
    };
}

PlayRunner::~PlayRunner() {
    // The hook captures this, so it must go before the members it uses are destroyed.
    toolkit::Application->OnProcessMessages = nullptr;
    zuka::test::ShownExceptions().clear();
}

void PlayRunner::OnPump() {
    ++pumps_;
    ++stats_.Pumps;
    if (pumped_ == nullptr) {
        return;
    }
    // A delivered step can pump again and raise pumps_, so the loop compares with its own copy. If
    // the first of two steps for pump 1 runs three more pumps, pumps_ is 4, yet the second step is
    // still delivered.
    const int pump = pumps_;
    for (const PumpedStep& p : *pumped_) {
        if (p.Pump == pump) {
            ++depth_;
            for (int i = 0; i < p.What.Count; ++i) {
                Deliver(p.What);
            }
            --depth_;
        }
    }
}

void PlayRunner::Deliver(const Step& step) {
    ++stats_.Events;
    if (depth_ > 0) {
        ++stats_.PumpedEvents;
    }
    // The key handlers get this copy, and comparing it with step.Key afterwards shows whether one
    // of them wrote to it.
    toolkit::Word key = step.Key;
    switch (step.What) {
    case Action::Tick:
        ++trace_.Ticks;
        form_->TimerLTimer(form_->TimerL.get());
        break;
    case Action::KeyDown:
        form_->FormKeyDown(form_.get(), key, step.Shift);
        break;
    case Action::KeyUp:
        form_->FormKeyUp(form_.get(), key, step.Shift);
        break;
    case Action::Start:
        ++trace_.Starts;
        ++stats_.Starts;
        if (depth_ > 0) {
            ++stats_.StartsInPump;
        }
        // Set before the click, because the Start seeds the game from this clock.
        form_->Clock = [clock = step.Clock] {
            return clock;
        };
        test::Click(*form_->Button1);
        // Ticks come only from the events, never from real time inside a pump.
        form_->TimerL->SetEnabled(false);
        break;
    }
    if (key != step.Key) {
        trace_.KeyChanged = true;
    }
}

std::optional<Failure> PlayRunner::Run(const PlayEvent& event, int& call) {
    pumped_ = &event.Pumped;
    // Reset once for the event and not for each call: in a burst of 3 the pumps are numbered on
    // through the calls, so a step for pump 1 is delivered only once.
    pumps_ = 0;
    depth_ = 0;
    std::optional<Failure> failed;
    for (call = 0; call < event.Top.Count && !failed; ++call) {
        trace_ = {.Top = event.Top.What};
        const TGameState before = form_->State.GameState;
        try {
            Deliver(event.Top);
        } catch (const std::exception& e) {
            failed = Failure{.Rule = "exception escaped", .Detail = e.what()};
        } catch (...) {
            failed = Failure{.Rule = "exception escaped", .Detail = "not a std::exception"};
        }
        if (!failed) {
            failed = checker_.Check(*form_, trace_);
        }
        if (before != gsOver && form_->State.GameState == gsOver) {
            ++stats_.GamesOver;
        }
        stats_.PicturesCompared = checker_.Picture().Compared();
        stats_.StampedLow = checker_.Picture().StampedLow();
    }
    pumped_ = nullptr;
    // The loop still counts up after a failing call. A failure in the first call leaves call at 1,
    // and this brings it back to 0.
    if (failed) {
        --call;
    }
    return failed;
}

PlayOutcome Replay(const PlaySequence& events) {
    PlayRunner runner;
    for (std::size_t i = 0; i < events.size(); ++i) {
        int call = 0;
        if (auto failed = runner.Run(events[i], call)) {
            return {.Failed = std::move(failed), .Event = i, .Call = call};
        }
    }
    return {};
}

std::string Describe(const PlaySequence& events, const PlayOutcome& outcome) {
    if (!outcome.Failed) {
        return "no invariant broke";
    }
    std::ostringstream os;
    // Positions are kept from 0 and reported from 1: Event 4 with Call 0 reads "after call 1 of
    // event 5".
    os << outcome.Failed->Rule << ": " << outcome.Failed->Detail << ", after call "
       << outcome.Call + 1 << " of event " << outcome.Event + 1;
    if (outcome.Event < events.size()) {
        os << " (" << events[outcome.Event].Top << ")";
    }
    return os.str();
}

} // namespace zuka::random_play
