// The toolkit's colours: the system's told apart from plain ones, and each shown as it should be.
#include <gtest/gtest.h>

#include "toolkit/types.h"

namespace zuka::test {
namespace {

struct TColourCase {
    const char* Name;
    toolkit::TColor Colour;
    bool System;
};

const TColourCase ColourCases[] = {
    {.Name = "ButtonFace", .Colour = toolkit::clBtnFace, .System = true},
    {.Name = "WindowText", .Colour = toolkit::clWindowText, .System = true},
    // The playfield's and "GAME OVER!"'s, which no theme changes.
    {.Name = "Black", .Colour = toolkit::clBlack, .System = false},
    {.Name = "White", .Colour = toolkit::clWhite, .System = false},
    {.Name = "Red", .Colour = toolkit::clRed, .System = false},
    {.Name = "Grey", .Colour = toolkit::RGB(240, 240, 240), .System = false},
    // What a pixel read outside a bitmap gives, which must stay distinct from every colour.
    {.Name = "Invalid", .Colour = toolkit::CLR_INVALID, .System = false},
};

class Colour : public ::testing::TestWithParam<TColourCase> {};

// Catches a system colour drawn as its raw value, or a plain colour (the playfield's, "GAME
// OVER!"'s, CLR_INVALID) taken for a system one and changed with the player's theme.
TEST_P(Colour, IsShownAsTheSystemSaysOnlyWhenItIsASystemColour) {
    const toolkit::TColor colour = GetParam().Colour;
    EXPECT_EQ(toolkit::IsSystemColor(colour), GetParam().System);
    const toolkit::TColor shown = toolkit::ShownColor(colour);
    if (GetParam().System) {
        // A plain colour: the top byte clear.
        EXPECT_EQ(static_cast<std::uint32_t>(shown) >> 24, 0U);
        EXPECT_FALSE(toolkit::IsSystemColor(shown));
    } else {
        EXPECT_EQ(shown, colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Colour, ::testing::ValuesIn(ColourCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zuka::test
