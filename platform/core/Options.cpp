#include "platform/core/Options.h"

#include "platform/core/Crypto.h"
#include "platform/core/Folders.h"
#include "platform/core/ProductKeys.h"
#include "platform/core/TextFormat.h"
#include "platform/util/RegKey.h"

#include <cwchar>

namespace {

std::wstring OptionsKey() {
    return std::wstring(qx::core::kUserKey) + L"\\Options";
}

// Takes a stored value only when it has exactly the size of its field.
void ReadBinary(const RegKey& key, const wchar_t* name, void* out, DWORD size) {
    BYTE value[64];
    if (size <= sizeof value && key.GetBinSize(name) == size && key.GetBin(name, value, size) == size)
        memcpy(out, value, size);
}

// One "name=value" field of an option text.
bool FindField(const std::wstring& text, const wchar_t* name, std::wstring& value) {
    const std::wstring key = std::wstring(name) + L"=";
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(L';', start);
        if (end == std::wstring::npos)
            end = text.size();
        if (text.compare(start, key.size(), key) == 0) {
            value = text.substr(start + key.size(), end - start - key.size());
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool ParseUnsigned(const std::wstring& text, int base, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text[0] == L'-' || text[0] == L'+')
        return false;
    wchar_t* end = nullptr;
    unsigned long long n = wcstoull(text.c_str(), &end, base);
    if (*end || n > max)
        return false;
    out = n;
    return true;
}

} // namespace

BoolOpts::BoolOpts(const wchar_t* valueName, DWORD defaults)
    : CSOpts(defaults), valueName_(valueName ? valueName : L"") {}

BOOL BoolOpts::Load() {
    RegKey key(HKEY_CURRENT_USER, OptionsKey().c_str(), RegKey::modeRead);
    if (!key.IsReady() || !key.HasValue(valueName_.c_str()))
        return FALSE;
    bits_ = key.GetDWORD(valueName_.c_str(), bits_);
    return TRUE;
}

BOOL BoolOpts::Store() {
    RegKey key(HKEY_CURRENT_USER, OptionsKey().c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(valueName_.c_str(), bits_);
}

AppOpts::AppOpts() : CSOptsLoader(L"AppOpts", qx::core::kAppOptsDefaults) {}

BOOL AppOpts::Load() {
    BOOL loaded = CSOptsLoader::Load();
    RegKey key(HKEY_CURRENT_USER, OptionsKey().c_str(), RegKey::modeRead);
    if (!key.IsReady())
        return loaded;
    key.GetString(L"GPOPath", gpoPath, _countof(gpoPath));
    // The next start manages the same object until a command records another one.
    std::wcscpy(gpoPathNext, gpoPath);
    hasCustomFont = FALSE;
    if (key.GetBinSize(L"CustomFont") == sizeof customFont &&
        key.GetBin(L"CustomFont", &customFont, sizeof customFont) == sizeof customFont) {
        customFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
        hasCustomFont = TRUE;
    }
    ReadBinary(key, L"FilterColumns", filterColumnWidths, sizeof filterColumnWidths);
    ReadBinary(key, L"FilterEditPlacement", &filterEditPlacement, sizeof filterEditPlacement);
    specialFolderIndex = static_cast<int>(key.GetDWORD(L"SpecialFolder", 0));
    return loaded;
}

BOOL AppOpts::Store() {
    if (!CSOptsLoader::Store())
        return FALSE;
    RegKey key(HKEY_CURRENT_USER, OptionsKey().c_str(), RegKey::modeWrite);
    if (!key.IsReady())
        return FALSE;
    // What the next start manages: the object recorded for it (empty: this computer).
    BOOL ok = key.PutString(L"GPOPath", gpoPathNext) &&
              key.PutBin(L"FilterColumns", filterColumnWidths, sizeof filterColumnWidths) &&
              key.PutBin(L"FilterEditPlacement", &filterEditPlacement, sizeof filterEditPlacement) &&
              key.PutDWORD(L"SpecialFolder", static_cast<DWORD>(specialFolderIndex));
    if (hasCustomFont)
        ok = ok && key.PutBin(L"CustomFont", &customFont, sizeof customFont);
    else if (key.HasValue(L"CustomFont"))
        key.DelValue(L"CustomFont");
    return ok;
}

std::wstring AppOpts::GetGPOName() const {
    const wchar_t* bar = wcsrchr(gpoPath, L'|');
    return bar ? bar + 1 : gpoPath;
}

AppOpts2::AppOpts2() : CSOpts(qx::core::kAppOpts2Defaults) {}

void AppOpts2::Reset() {
    bits_ = qx::core::kAppOpts2Defaults;
    hotKeyVk = 0;
    hotKeyModifiers = 0;
    purgeHours = 24;
}

std::wstring AppOpts2::Text(int form) const {
    if (form == 1)
        return qx::core::FormatText(L"%08X;%04X;%04X;%d;%u", bits_, hotKeyVk, hotKeyModifiers,
                                    purgeHours, tempPWKey_);
    return qx::core::FormatText(L"Options=%08X;HotKey=%u,%u;PurgeHours=%d;TempKey=%u", bits_,
                                hotKeyVk, hotKeyModifiers, purgeHours, tempPWKey_);
}

int AppOpts2::SerializeTo(int form, wchar_t* buffer, int size) const {
    if (form != 0 && form != 1)
        return 0;
    const std::wstring text = Text(form);
    const int length = static_cast<int>(text.size()) + 1;
    if (!buffer)
        return length;
    if (size <= 0)
        return 0;
    if (size < length) {
        buffer[0] = L'\0';
        return 0;
    }
    wmemcpy(buffer, text.c_str(), static_cast<size_t>(length));
    return length;
}

BOOL AppOpts2::UnSerializeFrom(const wchar_t* text) {
    if (!text)
        return FALSE;
    const std::wstring t = text;
    // Every field is checked before any is taken, so a damaged text changes nothing.
    DWORD bits = bits_;
    WORD vk = hotKeyVk, modifiers = hotKeyModifiers;
    int purge = purgeHours;
    UINT key = tempPWKey_;
    std::wstring value;
    unsigned long long n = 0;
    bool any = false;
    if (FindField(t, L"Options", value)) {
        if (!ParseUnsigned(value, 16, 0xFFFFFFFFull, n))
            return FALSE;
        bits = static_cast<DWORD>(n);
        any = true;
    }
    if (FindField(t, L"HotKey", value)) {
        size_t comma = value.find(L',');
        unsigned long long m = 0;
        if (comma == std::wstring::npos || !ParseUnsigned(value.substr(0, comma), 10, 0xFFFF, n) ||
            !ParseUnsigned(value.substr(comma + 1), 10, 0xFFFF, m))
            return FALSE;
        vk = static_cast<WORD>(n);
        modifiers = static_cast<WORD>(m);
        any = true;
    }
    if (FindField(t, L"PurgeHours", value)) {
        if (!ParseUnsigned(value, 10, 0x7FFFFFFF, n))
            return FALSE;
        purge = static_cast<int>(n);
        any = true;
    }
    if (FindField(t, L"TempKey", value)) {
        if (!ParseUnsigned(value, 10, 0x7FFFFFFF, n))
            return FALSE;
        key = static_cast<UINT>(n);
        any = true;
    }
    if (!any)
        return FALSE;
    bits_ = bits;
    hotKeyVk = vk;
    hotKeyModifiers = modifiers;
    purgeHours = purge;
    tempPWKey_ = key;
    return TRUE;
}

BOOL AppOpts2::LoadOldFromIni() {
    const std::wstring path = qx::core::OldIniPath();
    if (path.empty() || ::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    wchar_t text[512] = {};
    ::GetPrivateProfileStringW(L"Options", L"Data", L"", text, _countof(text), path.c_str());
    return text[0] ? UnSerializeFrom(text) : FALSE;
}

BOOL AppOpts2::DeleteOldIni() {
    const std::wstring path = qx::core::OldIniPath();
    return !path.empty() && ::DeleteFileW(path.c_str());
}

BOOL AppOpts2::ShouldFlipOption(DWORD /*bit*/) {
    return FALSE;
}

UINT AppOpts2::GetTempPWKey() {
    while (tempPWKey_ == 0) {
        UINT random = 0;
        if (!qx::core::crypto::RandomBytes(reinterpret_cast<BYTE*>(&random), sizeof random))
            break;
        tempPWKey_ = random & 0x7FFFFFFF;
    }
    return tempPWKey_;
}

void AppOpts2::SetTempPWKey(UINT key) {
    tempPWKey_ = key & 0x7FFFFFFF;
}

namespace qx::core {

std::wstring OldIniPath() {
    wchar_t folder[MAX_PATH] = {};
    if (!GetDefaultFolderForQXA(nullptr, folder, MAX_PATH, FALSE))
        return {};
    return std::wstring(folder) + L"\\Qvex.ini";
}

} // namespace qx::core
