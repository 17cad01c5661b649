// The bench steps of the settings file: the settings subtree of a case's size moved from the
// registry into the file (the exit) and from the file back into the registry (the start).
#pragma once

#include "tools/bench/Steps.h"

namespace qxbench {

double ExportSettings(const Case& c);   // the subtree written to the file and removed
double ImportSettings(const Case& c);   // the file's settings swapped in as the subtree

// Removes what the settings steps left in the registry and beside the case's file.
void CleanUpSettings(const Case& c);

} // namespace qxbench
