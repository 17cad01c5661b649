// The bench steps of the folder view with its whole tree open, as an administrator reaches them:
// the tree's expand-all key on the drive that holds the configuration, then "Apply changes" with
// its compile, a switch to the locked folders and back, "Expand/Compact the tree" and "Refresh
// all", each through the main frame's command routing. They run in this order in each round, on
// the image's form of the configuration, which the first step reads (not timed).
#pragma once

#include "tools/bench/Steps.h"

namespace qxbench {

double ExpandWholeTree(const Case& c);  // the expand-all key on the configuration's drive
double ApplyExpanded(const Case& c);    // "Apply changes" and the compile it posts
double SwitchToLocked(const Case& c);   // the locked folders' list built from the open tree
double CompactTree(const Case& c);      // "Expand/Compact the tree"
double RefreshAll(const Case& c);       // "Refresh all" (F5)
// Whether the title and the Apply button said "nothing pending" after the last apply.
bool ApplyLeftNothingPending();

} // namespace qxbench
