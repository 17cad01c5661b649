// The work factor of the master password's key derivation (PBKDF2 with HMAC-SHA256): the key
// block derives with it, and the bench's bare window program, which times a derivation as the
// console's start pays it, takes it from here.
#pragma once

#include <windows.h>

namespace qx::core {

inline constexpr ULONGLONG kMasterKeyIterations = 100000;

} // namespace qx::core
