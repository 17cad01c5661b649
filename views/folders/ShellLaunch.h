// Opening a folder or showing a file in the shell. The view asks through here, so a test sees
// what would be opened instead of a shell window appearing.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

struct ShellLaunchRequest
{
    std::wstring verb;        // empty for the default verb
    std::wstring file;
    std::wstring parameters;
};

using ShellLaunchHook = std::function<BOOL(const ShellLaunchRequest& request)>;

// Replaces the shell (an empty hook puts it back).
void SetShellLaunchHook(ShellLaunchHook hook);

// ShellExecuteW (owner, verb, file, parameters, no directory, SW_SHOWNORMAL); TRUE when started.
BOOL LaunchShell(HWND owner, const ShellLaunchRequest& request);
