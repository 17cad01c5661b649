// The master password's derivation as the console makes it: the one cost of its start that is
// not the making of windows.
#pragma once

namespace qxbench {

// As many rounds of HMAC-SHA256 as the console's derivation, over a fixed password and salt.
void DeriveMasterKey();

} // namespace qxbench
