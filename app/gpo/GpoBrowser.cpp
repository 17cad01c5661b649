#include "app/gpo/GpoBrowser.h"

#include "platform/prompt/Prompt.h"

#include <gpedit.h>

#include <cwchar>
#include <string>

namespace {

using BrowseForGpoProc = HRESULT(WINAPI*)(LPGPOBROWSEINFO);

constexpr DWORD kNameChars = 260;

const wchar_t* g_browserLibrary = nullptr;

} // namespace

void SetGpoBrowserLibrary(const wchar_t* name)
{
    g_browserLibrary = name;
}

HRESULT BrowseForGpoPath(HWND owner, wchar_t* dsPath, DWORD pathSize, DWORD flags)
{
    if (dsPath == nullptr || pathSize == 0)
        return E_INVALIDARG;
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = L"BrowseForGPO";
    question.text = dsPath;
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK)
            return HRESULT_FROM_WIN32(ERROR_CANCELLED);
        if (answer->text.size() >= pathSize)
            return E_OUTOFMEMORY;
        std::wmemcpy(dsPath, answer->text.c_str(), answer->text.size() + 1);
        return S_OK;
    }

    HMODULE library = ::LoadLibraryW(g_browserLibrary ? g_browserLibrary : L"gpedit.dll");
    if (library == nullptr)
        return kGpoBrowserUnavailable;
    HRESULT result = kGpoBrowserUnavailable;
    if (auto browse = reinterpret_cast<BrowseForGpoProc>(
            reinterpret_cast<void*>(::GetProcAddress(library, "BrowseForGPO")))) {
        wchar_t name[kNameChars] = {};
        GPOBROWSEINFO info = {};
        info.dwSize = sizeof info;
        info.dwFlags = flags;
        info.hwndOwner = owner;
        info.lpDSPath = dsPath;
        info.dwDSPathSize = pathSize;
        info.lpName = name;
        info.dwNameSize = kNameChars;
        info.gpoType = GPOTypeDS;
        info.gpoHint = GPHintUnknown;
        result = browse(&info);
    }
    ::FreeLibrary(library);
    return result;
}
