/*
 * Keeps the live-layout flag in a function-local static, starting None.
 */
#include "console/LayoutFlag.h"

namespace layoutflag {

quint8 &value()
{
    static quint8 flag = None;
    return flag;
}

} // namespace layoutflag
