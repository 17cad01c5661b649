#include "platform/core/RegTree.h"

#include "platform/util/Hex.h"
#include "platform/util/RegKey.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kKey[] = L"Key";
constexpr wchar_t kValue[] = L"Value";
constexpr wchar_t kName[] = L"Name";
constexpr wchar_t kType[] = L"Type";

// The registry's limits: 255 characters for a key name, 16383 for a value name.
constexpr DWORD kMaxKeyName = 256;
constexpr DWORD kMaxValueName = 16384;

bool IsText(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

std::wstring Hex(const BYTE* data, size_t size) {
    std::wstring text(size * 2 + 1, L'\0');
    BinToHex(text.data(), static_cast<int>(text.size()), data, static_cast<int>(size));
    text.resize(size * 2);
    return text;
}

std::wstring ValueBody(DWORD type, const BYTE* data, size_t size) {
    if (IsText(type)) {
        std::wstring text(reinterpret_cast<const wchar_t*>(data), size / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0')
            text.pop_back();
        return text;
    }
    if (type == REG_DWORD && size == 4) {
        DWORD v;
        memcpy(&v, data, 4);
        return std::to_wstring(v);
    }
    if (type == REG_QWORD && size == 8) {
        ULONGLONG v;
        memcpy(&v, data, 8);
        return std::to_wstring(v);
    }
    return Hex(data, size);
}

// Reads one key and everything below it. The key's counts and longest name and data are asked
// once, so each value costs one call to the registry and the buffers are made once per key.
bool ReadKey(HKEY key, const wchar_t* name, XmlTree* list) {
    XmlTreeItem* element = list->AddItem(kKey);
    element->SetAttrib(kName, name);
    XmlTree* children = list->AddSubTree(element);

    DWORD subKeys = 0, longestSubKey = 0, values = 0, longestValueName = 0, longestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &longestSubKey, nullptr, &values,
                           &longestValueName, &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    std::vector<wchar_t> valueName(std::min<DWORD>(longestValueName + 1, kMaxValueName));
    std::vector<BYTE> data(longestData);
    for (DWORD i = 0;; ++i) {
        DWORD nameChars = static_cast<DWORD>(valueName.size()), type = 0, size = static_cast<DWORD>(data.size());
        LSTATUS status = ::RegEnumValueW(key, i, valueName.data(), &nameChars, nullptr, &type, data.data(), &size);
        if (status == ERROR_MORE_DATA) {
            // The key changed since it was asked about: room for the longest there can be.
            valueName.resize(kMaxValueName);
            nameChars = kMaxValueName;
            size = 0;
            status = ::RegEnumValueW(key, i, valueName.data(), &nameChars, nullptr, &type, nullptr, &size);
            if (status == ERROR_SUCCESS) {
                data.resize(size);
                nameChars = kMaxValueName;
                status = ::RegEnumValueW(key, i, valueName.data(), &nameChars, nullptr, &type, data.data(), &size);
            }
        }
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            return false;
        XmlTreeItem* value = children->AddItem(kValue, ValueBody(type, data.data(), size).c_str());
        value->SetAttrib(kName, valueName.data());
        value->SetAttribUInt(kType, type);
    }
    wchar_t subName[kMaxKeyName];
    for (DWORD i = 0;; ++i) {
        DWORD nameChars = kMaxKeyName;
        LSTATUS status = ::RegEnumKeyExW(key, i, subName, &nameChars, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            return false;
        HKEY sub = nullptr;
        if (::RegOpenKeyExW(key, subName, 0, KEY_READ, &sub) != ERROR_SUCCESS)
            return false;
        bool ok = ReadKey(sub, subName, children);
        ::RegCloseKey(sub);
        if (!ok)
            return false;
    }
    return true;
}

bool ParseUnsigned(const wchar_t* text, ULONGLONG max, ULONGLONG& out) {
    if (!*text || *text == L'-' || *text == L'+')
        return false;
    wchar_t* end = nullptr;
    ULONGLONG n = wcstoull(text, &end, 10);
    if (*end || n > max)
        return false;
    out = n;
    return true;
}

bool ValueData(DWORD type, const wchar_t* body, std::vector<BYTE>& data) {
    if (IsText(type)) {
        const size_t bytes = (wcslen(body) + 1) * sizeof(wchar_t);
        data.assign(reinterpret_cast<const BYTE*>(body), reinterpret_cast<const BYTE*>(body) + bytes);
        return true;
    }
    ULONGLONG n = 0;
    if (type == REG_DWORD) {
        if (!ParseUnsigned(body, 0xFFFFFFFFull, n))
            return false;
        DWORD v = static_cast<DWORD>(n);
        data.assign(reinterpret_cast<BYTE*>(&v), reinterpret_cast<BYTE*>(&v) + 4);
        return true;
    }
    if (type == REG_QWORD) {
        if (!ParseUnsigned(body, ~0ull, n))
            return false;
        data.assign(reinterpret_cast<BYTE*>(&n), reinterpret_cast<BYTE*>(&n) + 8);
        return true;
    }
    const size_t digits = wcslen(body);
    if (digits % 2)
        return false;
    data.resize(digits / 2);
    return static_cast<size_t>(HexToBin(data.data(), static_cast<int>(data.size()), body)) == data.size();
}

bool WriteKey(HKEY parent, const XmlTreeItem* element) {
    if (wcscmp(element->GetName(), kKey) != 0)
        return false;
    wchar_t name[kMaxKeyName] = {};
    if (element->GetAttrib(kName, nullptr, 0) >= static_cast<int>(kMaxKeyName))
        return false;
    element->GetAttrib(kName, name, kMaxKeyName);
    // A registry key's name never holds a backslash: the system would make it a path of keys, and
    // the subtree would no longer read back as the tree.
    if (!name[0] || wcschr(name, L'\\'))
        return false;
    HKEY key = nullptr;
    if (::RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    bool ok = true;
    if (const XmlTree* children = element->GetChild()) {
        POSITION pos = children->GetHeadPos();
        while (ok && pos) {
            const XmlTreeItem* child = children->GetNextItem(pos);
            if (wcscmp(child->GetName(), kValue) == 0) {
                std::vector<wchar_t> valueName(static_cast<size_t>(child->GetAttrib(kName, nullptr, 0)) + 1);
                child->GetAttrib(kName, valueName.data(), static_cast<int>(valueName.size()));
                const DWORD type = child->GetAttribUInt(kType);
                std::vector<BYTE> data;
                ok = ValueData(type, child->GetBody(), data) &&
                     ::RegSetValueExW(key, valueName.data(), 0, type, data.data(),
                                      static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
            } else {
                ok = WriteKey(key, child);
            }
        }
    }
    ::RegCloseKey(key);
    return ok;
}

} // namespace

BOOL ReadRegSubKeyToTree(RegKey& key, const wchar_t* subKey, XmlTree* tree, void* /*filters*/,
                         int /*flags*/) {
    if (!tree || !key.IsReady() || !subKey || !*subKey)
        return FALSE;
    tree->Clear();
    HKEY sub = nullptr;
    if (::RegOpenKeyExW(key.GetHandle(), subKey, 0, KEY_READ, &sub) != ERROR_SUCCESS)
        return FALSE;
    bool ok = ReadKey(sub, subKey, tree);
    ::RegCloseKey(sub);
    if (!ok)
        tree->Clear();
    return ok ? TRUE : FALSE;
}

BOOL WriteRegSubKeyFromTree(RegKey& key, XmlTree* tree, POSITION pos) {
    if (!tree || !key.IsReady())
        return FALSE;
    if (pos)
        return WriteKey(key.GetHandle(), tree->GetItemAt(pos)) ? TRUE : FALSE;
    POSITION p = tree->GetHeadPos();
    if (!p)
        return FALSE;
    while (p)
        if (!WriteKey(key.GetHandle(), tree->GetNextItem(p)))
            return FALSE;
    return TRUE;
}
