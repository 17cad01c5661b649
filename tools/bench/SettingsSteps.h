// The bench steps of the settings file: the settings subtree of a case's size moved from the
// registry into the file (the exit) and from the file back into the registry (the start).
#pragma once

#include "tools/bench/Steps.h"

namespace qxbench {

double ExportSettings(const Case& c);   // the subtree written to the file and removed
double ImportSettings(const Case& c);   // the file's settings swapped in as the subtree

// The registry calls of the two steps made by a program that does nothing else, on a subtree of
// the same size and shape under a name of its own, so the table shows what the registry itself
// costs (under Wine every call is a round trip to the registry's server process):
// the export's walk (each key asked once for its sizes, one call per value, the subkeys opened
// one by one) and the subtree deleted in one call;
double BareRegistryRead(const Case& c);
// the import's keys and values created in the order the file holds them, under a name of their
// own that then takes the subtree's place.
double BareRegistryWrite(const Case& c);

// Removes what the settings steps and their bare ones left in the registry and beside the case's file.
void CleanUpSettings(const Case& c);

} // namespace qxbench
