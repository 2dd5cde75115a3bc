// A check that a message names what it should.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zuka::test {

// Passes when `text` holds `fragment`, and shows the whole text when it does not.
inline ::testing::AssertionResult Mentions(const char* text, const std::string& fragment) {
    if (std::string(text).find(fragment) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" does not mention \"" << fragment << "\"";
}

} // namespace zuka::test
