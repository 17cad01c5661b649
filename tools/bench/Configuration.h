// A configuration of a given number of items, as the console would save it: nested folders
// and files, 50 users, and through the whole tree 30 in 100 items with per-user levels and one
// or two passwords on every eighth folder. The image's form carries, beyond 3,000 items, as
// many settings as 3,000 items have, spread through the whole tree, since the protection image
// holds no more; the loads and saves are measured on the full form.
#pragma once

class XmlTree;

namespace qxbench {

enum class Density { Full, FitsTheImage };
void BuildConfiguration(XmlTree& tree, int items, Density density = Density::Full);

} // namespace qxbench
