/*
 * Gives each layout its window name, for gtest's value printer and the test names. Any id other
 * than MainFrmBig prints as the small window.
 */
#include "tests/support/LayoutParam.h"

namespace {

const char *windowName(LayoutId id)
{
    return id == LayoutId::MainFrmBig ? "MainFrm_Big" : "MainFrm_Small";
}

} // namespace

void PrintTo(LayoutId id, std::ostream *os)
{
    *os << windowName(id);
}

std::string layoutTestName(const ::testing::TestParamInfo<LayoutId> &info)
{
    return windowName(info.param);
}
