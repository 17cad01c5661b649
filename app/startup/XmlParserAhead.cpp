#include "app/startup/XmlParserAhead.h"

#include "platform/core/Msxml6.h"

#include <windows.h>
#include <objbase.h>

#include <future>

namespace {

std::future<void>& Loading()
{
    static std::future<void> loading;
    return loading;
}

void LoadParser()
{
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    IUnknown* made = nullptr;
    if (SUCCEEDED(::CoCreateInstance(qx::core::msxml6::kClsidDomDocument60, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IUnknown, reinterpret_cast<void**>(&made))))
    {
        // The apartment's end would unload the library with this thread's last use of it: a
        // reference of the process's own keeps it for the readers that read the start-up's files.
        HMODULE module = nullptr;
        ::GetModuleHandleExW(0, qx::core::msxml6::kLibrary, &module);
        made->Release();
    }
    if (SUCCEEDED(com))
        ::CoUninitialize();
}

}  // namespace

void LoadXmlParserAhead()
{
    std::future<void>& loading = Loading();
    if (!loading.valid())
        loading = std::async(std::launch::async, LoadParser);
}

void WaitForXmlParserAhead()
{
    std::future<void>& loading = Loading();
    if (loading.valid())
        loading.wait();
}
