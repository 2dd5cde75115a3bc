// The drops whose event pump delivers a Start click, shared by the tests of a Start inside them.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/rules_fixture.h"
#include "support/well.h"
#include "toolkit/key_codes.h"

namespace zuka::test {

// A pair of kinds 1 and 2 over a well, and the drop that runs the event pump.
struct DropScene {
    const char* name;
    std::vector<std::string> well;
    TPairAt pair;
    bool hardDrop;
    // A pump inside the drop, and the well once the drop has run undisturbed.
    long long pump;
    std::vector<std::string> after;
};

inline void PrintTo(const DropScene& c, std::ostream* os) {
    *os << c.name;
}

class DuringDrop : public RulesFixture, public ::testing::WithParamInterface<DropScene> {
protected:
    // The scene, with a score to see whether a new game resets it.
    void Prepare() {
        PlayFrom(GetParam().well, GetParam().pair);
        S().Score = 40;
        Form().EditL->SetText("40");
    }
    void RunDrop() {
        if (GetParam().hardDrop) {
            KeyUp(toolkit::vk::Down);
        } else {
            Tick();
        }
    }
};

inline const std::vector<std::string> Column2ToRow1 = Alternating(1, "..4...", "..5...");

inline const std::vector<DropScene> DropScenes{
    // Block 1 rests on the first tick; block 2 is dropped through the whole well.
    DropScene{.name = "TickDrop",
              .well = Column2ToRow1,
              .pair = EntryPair,
              .hardDrop = false,
              .pump = 5,
              .after = WithCell(Stacked({"..1..."}, Column2ToRow1), 3, 11, '2')},
    DropScene{.name = "HardDropLeader",
              .well = {},
              .pair = EntryPair,
              .hardDrop = true,
              .pump = 5,
              .after = WholeWell({"..12.."})},
    // Block 1 rests on the column's blocks; block 2 falls on with pumps of its own.
    DropScene{.name = "HardDropFollower",
              .well = {"..5...", "..4...", "..5..."},
              .pair = {.X1 = 70, .Y1 = 17, .X2 = 105, .Y2 = 17},
              .hardDrop = true,
              .pump = 60,
              .after = WholeWell({"..1...", "..5...", "..4...", "..52.."})}};

// Named after the scene: "TickDrop".
inline std::string SceneName(const ::testing::TestParamInfo<DropScene>& info) {
    return info.param.name;
}

} // namespace zuka::test
