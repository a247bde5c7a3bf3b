#pragma once

#include "console/LayoutTable.h"

// The layout tables of the console window: MainFrm_Big and MainFrm_Small.
const LayoutTable &layoutTable(LayoutId id);
