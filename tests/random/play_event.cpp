/*
 * Builds the steps of play and prints steps and sequences as C++ source that calls the same
 * builders. Arguments equal to a builder's defaults are mostly left out, so the printed text stays
 * short and still rebuilds the same events.
 */
#include "random/play_event.h"

namespace zuka::random_play {

Step Tick(int count) {
    return {.What = Action::Tick, .Count = count};
}

Step KeyDown(toolkit::Word key, toolkit::TShiftState shift, int count) {
    return {.What = Action::KeyDown, .Key = key, .Shift = shift, .Count = count};
}

Step KeyUp(toolkit::Word key, toolkit::TShiftState shift) {
    return {.What = Action::KeyUp, .Key = key, .Shift = shift};
}

Step Start(std::time_t clock) {
    return {.What = Action::Start, .Clock = clock};
}

namespace {

// With Shift and Alt held this prints {.Shift = true, .Alt = true}, and {} with none of the three.
// The order of the names matters, since C++ accepts designated initialisers only in the order the
// fields are declared.
void PrintShift(std::ostream& os, toolkit::TShiftState shift) {
    os << "{";
    const char* separator = "";
    for (const auto& [held, name] :
         {std::pair{shift.Shift, ".Shift = true"}, std::pair{shift.Ctrl, ".Ctrl = true"},
          std::pair{shift.Alt, ".Alt = true"}}) {
        if (held) {
            os << separator << name;
            separator = ", ";
        }
    }
    os << "}";
}

} // namespace

std::ostream& operator<<(std::ostream& os, const Step& step) {
    switch (step.What) {
    case Action::Tick:
        return os << "Tick(" << step.Count << ")";
    case Action::Start:
        return os << "Start(" << step.Clock << ")";
    case Action::KeyDown:
        os << "KeyDown(" << step.Key;
        // The count is the third argument, so a count other than 1 needs the shift state printed
        // even when it is empty: KeyDown(37, {}, 3).
        if (step.Shift != toolkit::TShiftState{} || step.Count != 1) {
            os << ", ";
            PrintShift(os, step.Shift);
        }
        if (step.Count != 1) {
            os << ", " << step.Count;
        }
        return os << ")";
    case Action::KeyUp:
        os << "KeyUp(" << step.Key;
        if (step.Shift != toolkit::TShiftState{}) {
            os << ", ";
            PrintShift(os, step.Shift);
        }
        return os << ")";
    }
    return os;
}

void PrintAsCode(std::ostream& os, const PlaySequence& events) {
    os << "const PlaySequence events = {\n";
    for (const PlayEvent& e : events) {
        os << "    ";
        if (e.Pumped.empty()) {
            os << e.Top;
        } else {
            // Pumped steps need the two-argument constructor, hence the nested braces: {Tick(1),
            // {{1, KeyDown(37)}, {2, Start(5)}}}.
            os << "{" << e.Top << ", {";
            const char* separator = "";
            for (const PumpedStep& p : e.Pumped) {
                os << separator << "{" << p.Pump << ", " << p.What << "}";
                separator = ", ";
            }
            os << "}}";
        }
        os << ",\n";
    }
    os << "};\n";
}

} // namespace zuka::random_play
