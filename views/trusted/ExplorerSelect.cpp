#include "views/trusted/ExplorerSelect.h"

std::wstring ExplorerSelectParameters(const std::wstring& path)
{
    // A path never holds a quote; one that does is not let out of its quotes.
    std::wstring quoted;
    for (wchar_t c : path)
        if (c != L'"')
            quoted += c;
    return L"/select,\"" + quoted + L"\"";
}
