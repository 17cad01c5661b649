#include "kit/helpers/TooltipText.h"

#include <strsafe.h>
#include <cwchar>

namespace {

// Converts as many characters as fit the ANSI buffer with its terminating zero.
void CopyAnsiText(char* out, int outSize, const wchar_t* text)
{
    out[0] = '\0';
    int length = static_cast<int>(std::wcslen(text));
    while (length > 0)
    {
        const int written = ::WideCharToMultiByte(CP_THREAD_ACP, 0, text, length, out, outSize - 1, nullptr, nullptr);
        if (written > 0)
        {
            out[written] = '\0';
            return;
        }
        --length;
    }
}

}  // namespace

BOOL SetTooltipText(NMHDR* request, const wchar_t* text)
{
    if (text == nullptr)
        text = L"";
    if (request->code == TTN_NEEDTEXTA)
    {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(request);
        CopyAnsiText(info->szText, static_cast<int>(std::size(info->szText)), text);
    }
    else
    {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(request);
        ::StringCchCopyW(info->szText, std::size(info->szText), text);
    }
    return ::SetWindowPos(request->hwndFrom, HWND_TOP, 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}
