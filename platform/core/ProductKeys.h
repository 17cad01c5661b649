// Where the core library keeps its state in the registry.
#pragma once

namespace qx::core {

// Machine state (HKLM): the master key block, the driver's state.
constexpr wchar_t kMachineKey[] = L"Software\\Tavelor\\Quorvex";
// The user's settings subtree (HKCU): the option sets.
constexpr wchar_t kUserKey[] = L"Software\\Tavelor\\Quorvex";

} // namespace qx::core
