// A configuration of a given number of items, as the console would save it: nested folders
// and files, 50 users; among the first 4,000 items, 30 in 100 with per-user levels and some
// folders with passwords.
#pragma once

class XmlTree;

namespace qxbench {

void BuildConfiguration(XmlTree& tree, int items);

} // namespace qxbench
