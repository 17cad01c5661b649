// A configuration of a given number of items, as the console would save it: nested folders
// and files, 50 users, and through the whole tree 30 in 100 items with per-user levels and one
// or two passwords on every eighth folder; beyond 3,000 items, as many settings as 3,000 items
// have, spread through the whole tree, since the protection image holds no more.
#pragma once

class XmlTree;

namespace qxbench {

void BuildConfiguration(XmlTree& tree, int items);

} // namespace qxbench
