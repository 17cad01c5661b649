// A configuration of a given number of items, as the console would save it: nested folders
// and files, some with passwords, 50 users, 30 in 100 items with per-user levels.
#pragma once

class XmlTree;

namespace qxbench {

void BuildConfiguration(XmlTree& tree, int items);

} // namespace qxbench
