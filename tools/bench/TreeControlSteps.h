// The bench's bare tree control: the messages the console's folder view sends a tree control to
// show a configuration, sent by a program that does nothing else, so the table shows what the
// control itself costs (under Wine it looks every item handle up among all its items).
#pragma once

#include "tools/bench/Steps.h"

namespace qxbench {

// The case's items inserted level by level as the folder view inserts them, then the state of
// each item with levels of its own set, as the level pass sets it.
double FillBareTree(const Case& c);
// The tree of the last fill deleted in one message, as a reload deletes the old tree.
double ClearBareTree(const Case& c);

} // namespace qxbench
