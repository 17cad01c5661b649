// A readable dump of a configuration tree, so two trees compare in one assertion that shows
// where they differ.
#pragma once

#include "platform/core/XmlTree.h"

#include <string>

namespace qx::coretest {

std::wstring DumpTree(const XmlTree* tree, int depth = 0);

} // namespace qx::coretest
