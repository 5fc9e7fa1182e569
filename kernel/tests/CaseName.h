// The test name of a parameterised case: its name with every character but letters and digits
// as '_'.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}
