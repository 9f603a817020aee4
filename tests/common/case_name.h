// The name of a table case's test, from its description (`what`): its letters and digits.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_windows {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c) {
        if (isalnum(static_cast<unsigned char>(*c))) name += *c;
    }
    return name;
}

}  // namespace testing_windows
