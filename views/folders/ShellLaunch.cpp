#include "views/folders/ShellLaunch.h"

#include <shellapi.h>

namespace {

ShellLaunchHook& Hook()
{
    static ShellLaunchHook hook;
    return hook;
}

}  // namespace

void SetShellLaunchHook(ShellLaunchHook hook)
{
    Hook() = std::move(hook);
}

BOOL LaunchShell(HWND owner, const ShellLaunchRequest& request)
{
    if (Hook())
        return Hook()(request);
    const HINSTANCE started =
        ::ShellExecuteW(owner, request.verb.empty() ? nullptr : request.verb.c_str(), request.file.c_str(),
                        request.parameters.empty() ? nullptr : request.parameters.c_str(), nullptr, SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32.
    return reinterpret_cast<INT_PTR>(started) > 32;
}
