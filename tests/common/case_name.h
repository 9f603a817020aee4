// Names for the cases of a table of tests, from each case's description.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_windows {

// The case's `what`, with every character that may not stand in a test name made '_'.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        name += isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

}  // namespace testing_windows
