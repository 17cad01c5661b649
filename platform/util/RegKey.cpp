#include "platform/util/RegKey.h"

#include "platform/util/SystemInfo.h"

#include <cwchar>
#include <vector>

RegKey::RegKey(const wchar_t* path, int mode)
{
    Open(path, nullptr, mode);
}

RegKey::RegKey(const wchar_t* path, const wchar_t* subKey, int mode)
{
    Open(path, subKey, mode);
}

RegKey::RegKey(HKEY root, const wchar_t* subKey, int mode)
{
    Open(root, subKey, mode);
}

RegKey::~RegKey()
{
    Close();
}

BOOL RegKey::Result(LONG error) const
{
    error_ = error;
    return error == ERROR_SUCCESS;
}

BOOL RegKey::ParsePath(const wchar_t* path, HKEY* root, std::wstring* rest)
{
    static const struct
    {
        const wchar_t* name;
        HKEY root;
    } roots[] = {
        {L"HKLM", HKEY_LOCAL_MACHINE},   {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
        {L"HKCU", HKEY_CURRENT_USER},    {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {L"HKCR", HKEY_CLASSES_ROOT},    {L"HKCLS", HKEY_CLASSES_ROOT},
        {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
        {L"HKU", HKEY_USERS},            {L"HKEY_USERS", HKEY_USERS},
    };
    if (!path)
        return FALSE;
    size_t first = wcscspn(path, L"\\");
    for (const auto& r : roots)
    {
        if (wcslen(r.name) == first && _wcsnicmp(path, r.name, first) == 0)
        {
            if (root)
                *root = r.root;
            if (rest)
                rest->assign(path[first] ? path + first + 1 : L"");
            return TRUE;
        }
    }
    return FALSE;
}

BOOL RegKey::Open(const wchar_t* path, const wchar_t* subKey, int mode)
{
    Close();
    HKEY root = nullptr;
    std::wstring rest;
    if (!ParsePath(path, &root, &rest))
        return Result(ERROR_INVALID_PARAMETER);
    if (subKey && *subKey)
    {
        if (!rest.empty() && rest.back() != L'\\')
            rest += L'\\';
        rest += subKey;
    }
    return Open(root, rest.c_str(), mode);
}

BOOL RegKey::Open(HKEY root, const wchar_t* subKey, int mode)
{
    Close();
    if (!root)
        return Result(ERROR_INVALID_PARAMETER);
    if (!subKey)
        subKey = L"";
    const REGSAM change = KEY_READ | KEY_WRITE | DELETE;
    HKEY key = nullptr;
    LONG error;
    if (mode == modeWrite)
        error = ::RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, change, nullptr, &key, nullptr);
    else
        error = ::RegOpenKeyExW(root, subKey, 0, change, &key);
    if (error == ERROR_ACCESS_DENIED && mode != modeWrite)
        error = ::RegOpenKeyExW(root, subKey, 0, KEY_READ, &key);
    if (error == ERROR_SUCCESS)
        key_ = key;
    return Result(error);
}

void RegKey::Close()
{
    if (key_)
    {
        ::RegCloseKey(key_);
        key_ = nullptr;
    }
}

BOOL RegKey::HasValue(const wchar_t* name) const
{
    if (!key_)
        return FALSE;
    return Result(::RegQueryValueExW(key_, name, nullptr, nullptr, nullptr, nullptr));
}

DWORD RegKey::GetBinSize(const wchar_t* name) const
{
    if (!key_)
        return 0;
    DWORD size = 0;
    if (!Result(::RegQueryValueExW(key_, name, nullptr, nullptr, nullptr, &size)))
        return 0;
    return size;
}

DWORD RegKey::GetBin(const wchar_t* name, void* buffer, DWORD size, DWORD* type) const
{
    if (!key_ || (!buffer && size))
        return 0;
    DWORD got = size;
    DWORD valueType = REG_NONE;
    if (!Result(::RegQueryValueExW(key_, name, nullptr, &valueType, static_cast<BYTE*>(buffer), &got)))
        return 0;
    if (type)
        *type = valueType;
    return got;
}

BOOL RegKey::PutBin(const wchar_t* name, const void* data, DWORD size, DWORD type)
{
    if (!key_ || (!data && size))
        return FALSE;
    return Result(::RegSetValueExW(key_, name, 0, type, static_cast<const BYTE*>(data), size));
}

DWORD RegKey::GetDWORD(const wchar_t* name, DWORD byDefault) const
{
    DWORD value = 0;
    DWORD type = REG_NONE;
    if (GetBin(name, &value, sizeof value, &type) != sizeof value || type != REG_DWORD)
        return byDefault;
    return value;
}

BOOL RegKey::PutDWORD(const wchar_t* name, DWORD value)
{
    return PutBin(name, &value, sizeof value, REG_DWORD);
}

BOOL RegKey::GetString(const wchar_t* name, wchar_t* out, DWORD size) const
{
    if (!out || size == 0)
        return FALSE;
    out[0] = L'\0';
    DWORD bytes = GetBinSize(name);
    if (bytes == 0)
        return FALSE;
    // The stored text need not end in a zero; read into room for one more character.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD type = REG_NONE;
    DWORD got = GetBin(name, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &type);
    if (got == 0 || (type != REG_SZ && type != REG_EXPAND_SZ))
        return FALSE;
    text[got / sizeof(wchar_t)] = L'\0';
    size_t length = wcslen(text.data());
    if (length >= size)
        return FALSE;
    wmemcpy(out, text.data(), length + 1);
    return TRUE;
}

std::wstring RegKey::GetString(const wchar_t* name, const wchar_t* byDefault) const
{
    DWORD bytes = GetBinSize(name);
    if (bytes > 0)
    {
        std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
        if (GetString(name, text.data(), static_cast<DWORD>(text.size())))
            return text.data();
    }
    return byDefault ? byDefault : L"";
}

BOOL RegKey::PutString(const wchar_t* name, const wchar_t* text)
{
    if (!text)
        text = L"";
    return PutBin(name, text, static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)), REG_SZ);
}

BOOL RegKey::DelValue(const wchar_t* name)
{
    if (!key_)
        return FALSE;
    return Result(::RegDeleteValueW(key_, name));
}

BOOL RegKey::DelSubKey(const wchar_t* subKey)
{
    if (!key_ || !subKey || !*subKey)
        return Result(ERROR_INVALID_PARAMETER);
    // With a subkey named, the tree call removes the subkey itself as well.
    LONG error = ::RegDeleteTreeW(key_, subKey);
    return Result(error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error);
}

BOOL RegKey::HasSubKey(const wchar_t* subKey) const
{
    HKEY sub = nullptr;
    if (!key_ || !subKey || !Result(::RegOpenKeyExW(key_, subKey, 0, KEY_READ, &sub)))
        return FALSE;
    ::RegCloseKey(sub);
    return TRUE;
}

namespace
{

// Wine's rename of a key leaves its parent's list of subkeys out of order: a key renamed to is
// then not found, and a later delete beside it ends Wine's server. There the subtree is copied.
bool SystemRenamesKeys()
{
    return !RunsUnderWine();
}

} // namespace

BOOL RegKey::RenameSubKey(const wchar_t* from, const wchar_t* to)
{
    if (!key_ || !from || !*from || !to || !*to)
        return Result(ERROR_INVALID_PARAMETER);
    if (HasSubKey(to))
        return Result(ERROR_ALREADY_EXISTS);
    if (SystemRenamesKeys() && Result(::RegRenameKey(key_, from, to)))
        return TRUE;
    HKEY source = nullptr;
    if (!Result(::RegOpenKeyExW(key_, from, 0, KEY_READ, &source)))
        return FALSE;
    HKEY target = nullptr;
    LONG error = ::RegCreateKeyExW(key_, to, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target, nullptr);
    if (error == ERROR_SUCCESS)
        error = ::RegCopyTreeW(source, nullptr, target);
    if (target)
        ::RegCloseKey(target);
    ::RegCloseKey(source);
    if (error != ERROR_SUCCESS)
    {
        ::RegDeleteTreeW(key_, to);
        return Result(error);
    }
    return DelSubKey(from);
}
