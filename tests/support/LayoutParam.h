#pragma once

#include "console/LayoutTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Tests that run once for each console layout: the layout's window name in
// the output and in the names of the tests.
void PrintTo(LayoutId id, std::ostream *os);
std::string layoutTestName(const ::testing::TestParamInfo<LayoutId> &info);

#define RM_INSTANTIATE_FOR_BOTH_LAYOUTS(suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(BothLayouts, suite, ::testing::Values(LayoutId::MainFrmBig, LayoutId::MainFrmSmall),   \
                             layoutTestName)
