// The setup key's unlock list: the folders whose passwords any network user may use are served
// by the unlock program, and the setup key records them ("Clear", with the program in
// "ClearFile") so that an uninstall can release them. After each compile the list follows the
// new image: folders no longer in it are released, new ones are registered.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

inline constexpr wchar_t kSetupKey[] = L"HKLM\\Software\\Tavelor\\Quorvex\\Setup";

// The paths the "Clear" value holds now; empty when there is none.
std::vector<std::wstring> ReadClearList();

// Brings the unlock program's folders and the setup key's values in step with newPaths (the
// upper-cased paths of the new image's folders with a password for any network user). An old
// folder the unlock program cannot release stays listed, to be tried again next time; a new
// one it cannot take is not listed.
void UpdateClearList(HWND owner, std::vector<std::wstring> newPaths);
