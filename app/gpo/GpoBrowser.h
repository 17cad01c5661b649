// The Windows Group Policy object browser. The browser lives in gpedit.dll, which only Windows
// editions with the policy editor carry (Wine has none): it is loaded when asked for, and a
// system without it answers E_NOINTERFACE with nothing chosen. The browser goes through the
// prompt layer first (a dialog named "BrowseForGPO"; the answer's text is the chosen path).
#pragma once

#include <windows.h>

// What BrowseForGpoPath answers when the browser cannot be started on this system.
constexpr HRESULT kGpoBrowserUnavailable = E_NOINTERFACE;

// Offers the policy objects of the directory; dsPath (pathSize characters) gives the path shown
// first and receives the chosen object's directory-service path. Flags and object kind are
// those of the browser's own structure (GPO_BROWSE_ flags, GPOTypeDS).
HRESULT BrowseForGpoPath(HWND owner, wchar_t* dsPath, DWORD pathSize, DWORD flags);

// The library the browser is loaded from: null for the system's gpedit.dll; a test names a
// library that does not exist to stand for a system without the policy editor.
void SetGpoBrowserLibrary(const wchar_t* name);

// What the console asks for: no computers, an Open button, every domain listed.
constexpr DWORD kGpoBrowseFlags = 26;
