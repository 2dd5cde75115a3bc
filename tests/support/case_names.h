// Test names for tables whose cases carry no name of their own.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace zuka::test {

// The case's number and its printed form (its PrintTo), each run of characters that a test
// name cannot hold turned into one '_': "3_Nothing_of_type_BITMAP" for the fourth case.
struct PrintedName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = std::to_string(info.index);
        bool gap = true;
        for (const char c : ::testing::PrintToString(info.param)) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
                name += gap ? std::string("_") + c : std::string(1, c);
                gap = false;
            } else {
                gap = true;
            }
        }
        return name;
    }
};

} // namespace zuka::test
