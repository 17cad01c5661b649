// CWinApp: the profile. With a registry key (SetRegistryKey) every section is a key under
// HKCU\Software\<registry key>\<profile name>; otherwise the profile is an .ini file.
// Reading never creates a key; writing creates what it needs.
#include "platform/classlib/WinApp.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The key at root\path, opened (or made) in one call: a key opened and closed per level costs
// a call to the registry each, and under Wine each is a call to its server.
HKEY OpenPath(HKEY root, std::initializer_list<LPCWSTR> path, bool create)
{
    std::wstring joined;
    for (LPCWSTR part : path) {
        if (!part || !*part)
            continue;
        if (!joined.empty())
            joined += L'\\';
        joined += part;
    }
    if (joined.empty())
        return nullptr;
    HKEY key = nullptr;
    const LONG result = create ? ::RegCreateKeyExW(root, joined.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                   KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                               : ::RegOpenKeyExW(root, joined.c_str(), 0, KEY_READ, &key);
    return result == ERROR_SUCCESS ? key : nullptr;
}

// Binary values in an .ini file: two letters per byte, 'A' plus the low and then the high half.
CString EncodeBinary(const BYTE* data, UINT size)
{
    CString text;
    for (UINT i = 0; i < size; ++i) {
        text += static_cast<wchar_t>(L'A' + (data[i] & 0x0F));
        text += static_cast<wchar_t>(L'A' + ((data[i] >> 4) & 0x0F));
    }
    return text;
}

} // namespace

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey)
{
    std::free(const_cast<LPWSTR>(m_pszRegistryKey));
    m_pszRegistryKey = _wcsdup(lpszRegistryKey);
    // The application's key is named after the application.
    std::free(const_cast<LPWSTR>(m_pszProfileName));
    m_pszProfileName = _wcsdup(m_pszAppName ? m_pszAppName : L"");
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

HKEY CWinApp::GetAppRegistryKey()
{
    if (!m_pszRegistryKey || !m_pszProfileName)
        return nullptr;
    return OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName}, true);
}

HKEY CWinApp::GetSectionKey(LPCWSTR lpszSection)
{
    if (!m_pszRegistryKey || !m_pszProfileName)
        return nullptr;
    return OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName, lpszSection}, true);
}

UINT CWinApp::GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault)
{
    if (!m_pszRegistryKey)
        return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY key = OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName, lpszSection}, false);
    if (!key)
        return static_cast<UINT>(nDefault);
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    LONG result = ::RegQueryValueExW(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue)
{
    if (!m_pszRegistryKey) {
        wchar_t text[16];
        ::_snwprintf(text, 16, L"%d", nValue);
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, text, m_pszProfileName);
    }
    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return FALSE;
    DWORD value = static_cast<DWORD>(nValue);
    LONG result = ::RegSetValueExW(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault)
{
    if (!lpszDefault)
        lpszDefault = L"";
    if (!m_pszRegistryKey) {
        std::vector<wchar_t> buffer(4096);
        ::GetPrivateProfileStringW(lpszSection, lpszEntry, lpszDefault, buffer.data(),
                                   static_cast<DWORD>(buffer.size()), m_pszProfileName);
        return CString(buffer.data());
    }
    HKEY key = OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName, lpszSection}, false);
    if (!key)
        return CString(lpszDefault);
    DWORD type = 0;
    DWORD size = 0;
    LONG result = ::RegQueryValueExW(key, lpszEntry, nullptr, &type, nullptr, &size);
    CString value(lpszDefault);
    if (result == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, 0);
        DWORD bytes = size;
        if (::RegQueryValueExW(key, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes) ==
            ERROR_SUCCESS)
            value = buffer.data();
    }
    ::RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue)
{
    if (!m_pszRegistryKey)
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (!lpszEntry) {
        // The whole section goes.
        HKEY app = OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName}, false);
        if (!app)
            return TRUE;   // nothing to delete
        LONG result = ::RegDeleteKeyW(app, lpszSection);
        ::RegCloseKey(app);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    if (!lpszValue) {
        HKEY key = OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName, lpszSection}, false);
        if (!key)
            return TRUE;
        HKEY writable = nullptr;
        ::RegCloseKey(key);
        writable = GetSectionKey(lpszSection);
        if (!writable)
            return FALSE;
        LONG result = ::RegDeleteValueW(writable, lpszEntry);
        ::RegCloseKey(writable);
        return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return FALSE;
    LONG result = ::RegSetValueExW(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                   static_cast<DWORD>((::lstrlenW(lpszValue) + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    *ppData = nullptr;
    *pBytes = 0;
    if (!m_pszRegistryKey) {
        CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
        if (text.IsEmpty() || text.GetLength() % 2 != 0)
            return FALSE;
        const UINT size = static_cast<UINT>(text.GetLength() / 2);
        *ppData = new BYTE[size];
        for (UINT i = 0; i < size; ++i) {
            (*ppData)[i] = static_cast<BYTE>(((text[static_cast<int>(2 * i + 1)] - L'A') << 4) |
                                             (text[static_cast<int>(2 * i)] - L'A'));
        }
        *pBytes = size;
        return TRUE;
    }
    HKEY key = OpenPath(HKEY_CURRENT_USER, {L"Software", m_pszRegistryKey, m_pszProfileName, lpszSection}, false);
    if (!key)
        return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    LONG result = ::RegQueryValueExW(key, lpszEntry, nullptr, &type, nullptr, &size);
    BOOL ok = FALSE;
    if (result == ERROR_SUCCESS && type == REG_BINARY) {
        auto* data = new BYTE[size ? size : 1];
        if (::RegQueryValueExW(key, lpszEntry, nullptr, &type, data, &size) == ERROR_SUCCESS) {
            *ppData = data;
            *pBytes = size;
            ok = TRUE;
        } else {
            delete[] data;
        }
    }
    ::RegCloseKey(key);
    return ok;
}

BOOL CWinApp::WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    if (!m_pszRegistryKey)
        return WriteProfileString(lpszSection, lpszEntry, EncodeBinary(pData, nBytes));
    HKEY key = GetSectionKey(lpszSection);
    if (!key)
        return FALSE;
    LONG result = ::RegSetValueExW(key, lpszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}
