// Image lists of the sizes and counts the console's bars and panes show. The console loads its
// pictures from its resources; these are drawn in memory (a plain square per image), which is
// not the windows' cost.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace qxbench {

// A list of `count` images of size x size pixels in 32 bits, added as one strip.
HIMAGELIST MakeImageList(int size, int count, UINT flags, int initial, int grow);

} // namespace qxbench
