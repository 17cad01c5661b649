#include "platform/classlib/Collections.h"

#include <string_view>

IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_DYNAMIC(CObList, CObject)
IMPLEMENT_DYNAMIC(CStringList, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_DYNAMIC(CStringArray, CObject)
IMPLEMENT_DYNAMIC(CDWordArray, CObject)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)

template <>
UINT HashKey<LPCWSTR>(LPCWSTR key)
{
    return static_cast<UINT>(std::hash<std::wstring_view>{}(key ? std::wstring_view(key) : std::wstring_view()));
}

template <>
UINT HashKey<LPCSTR>(LPCSTR key)
{
    return static_cast<UINT>(std::hash<std::string_view>{}(key ? std::string_view(key) : std::string_view()));
}

template <>
UINT HashKey<const CString&>(const CString& key)
{
    return HashKey<LPCWSTR>(key);
}

template <>
UINT HashKey<CString>(CString key)
{
    return HashKey<LPCWSTR>(key);
}
