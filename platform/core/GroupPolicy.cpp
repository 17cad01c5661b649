#include "platform/core/GroupPolicy.h"

#include "platform/core/Crypto.h"
#include "platform/core/ProductKeys.h"
#include "platform/util/Hex.h"
#include "platform/util/RegKey.h"

namespace {

constexpr wchar_t kConfigured[] = L"Configured";
constexpr wchar_t kEnabledSuffix[] = L".Enabled";
constexpr wchar_t kDataSuffix[] = L".Data";
// The registry's limit on the length of a value name, in characters.
constexpr size_t kLongestValueName = 16383;
// A save writes the object's new values under this name beside its key, then swaps the keys;
// the former key has the second name until the new one is in place.
constexpr wchar_t kSavingSuffix[] = L".saving";
constexpr wchar_t kReplacedSuffix[] = L".replaced";

// Each value of an object is kept as the two registry values "<name>.Data" and "<name>.Enabled":
// a name whose pair cannot both exist is no value of the object.
bool IsValueName(const std::wstring& name)
{
    return !name.empty() && name.size() + wcslen(kEnabledSuffix) <= kLongestValueName;
}

} // namespace

std::wstring GPObj::StoreKey(const wchar_t* path) {
    // An object is named by a digest of its path: paths hold backslashes and may be long.
    const std::wstring p = path ? path : L"";
    BYTE digest[32] = {};
    static const char label[] = "Tavelor.Quorvex.GPO";
    qx::core::crypto::HmacSha256(label, sizeof label - 1, p.data(), p.size() * sizeof(wchar_t), digest);
    wchar_t hex[33] = {};
    BinToHex(hex, 33, digest, 16);
    return std::wstring(qx::core::kMachineKey) + L"\\GPO\\" + hex;
}

BOOL GPObj::Open(const wchar_t* path, int /*scope*/, int flag) {
    path_.clear();
    values_.clear();
    configured_ = false;
    writable_ = flag == 1;
    if (!path || !*path)
        return FALSE;
    const std::wstring storeKey = StoreKey(path);
    RegKey key(HKEY_LOCAL_MACHINE, storeKey.c_str(), RegKey::modeRead);
    // A save ended between its two renames left the object under the former key's second name.
    if (!key.IsReady())
        key.Open(HKEY_LOCAL_MACHINE, (storeKey + kReplacedSuffix).c_str(), RegKey::modeRead);
    if (key.IsReady()) {
        configured_ = key.GetDWORD(kConfigured, 0) != 0;
        // The values are listed by their data entries. The buffer holds the longest name the
        // registry allows: a shorter one would end the listing at the first longer name.
        std::vector<wchar_t> name(kLongestValueName + 1);
        for (DWORD i = 0;; ++i) {
            DWORD chars = static_cast<DWORD>(name.size());
            if (::RegEnumValueW(key.GetHandle(), i, name.data(), &chars, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            std::wstring valueName(name.data(), chars);
            const size_t suffix = wcslen(kDataSuffix);
            if (valueName.size() <= suffix || valueName.compare(valueName.size() - suffix, suffix, kDataSuffix) != 0)
                continue;
            const std::wstring base = valueName.substr(0, valueName.size() - suffix);
            if (!IsValueName(base))
                continue;
            Value value;
            value.data.resize(key.GetBinSize(valueName.c_str()));
            if (!value.data.empty())
                key.GetBin(valueName.c_str(), value.data.data(), static_cast<DWORD>(value.data.size()));
            value.enabled = static_cast<int>(key.GetDWORD((base + kEnabledSuffix).c_str(), 0));
            values_[base] = std::move(value);
        }
    } else if (!writable_) {
        return FALSE;
    }
    path_ = path;
    return TRUE;
}

DWORD GPObj::GetBinSize(const wchar_t* name, int* enabled) const {
    if (enabled)
        *enabled = 0;
    auto found = name ? values_.find(name) : values_.end();
    if (found == values_.end())
        return 0;
    if (enabled)
        *enabled = found->second.enabled;
    return static_cast<DWORD>(found->second.data.size());
}

DWORD GPObj::GetBin(const wchar_t* name, void* buffer, DWORD size) const {
    auto found = name ? values_.find(name) : values_.end();
    if (found == values_.end() || !buffer || found->second.data.size() > size)
        return 0;
    memcpy(buffer, found->second.data.data(), found->second.data.size());
    return static_cast<DWORD>(found->second.data.size());
}

BOOL GPObj::SetBin(const void* data, DWORD size, const wchar_t* name, int enabled) {
    if (!IsOpen() || !writable_ || !name || !IsValueName(name) || (size && !data))
        return FALSE;
    Value& value = values_[name];
    value.data.assign(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size);
    value.enabled = enabled ? 1 : 0;
    configured_ = true;
    return TRUE;
}

BOOL GPObj::SetAllNotConfigured(int /*scope*/) {
    if (!IsOpen() || !writable_)
        return FALSE;
    for (auto& entry : values_)
        ::SecureZeroMemory(entry.second.data.data(), entry.second.data.size());
    values_.clear();
    configured_ = false;
    return TRUE;
}

BOOL GPObj::RemoveValue(const wchar_t* name) {
    if (!IsOpen() || !writable_ || !name)
        return FALSE;
    auto found = values_.find(name);
    if (found != values_.end()) {
        ::SecureZeroMemory(found->second.data.data(), found->second.data.size());
        values_.erase(found);
    }
    if (values_.empty())
        configured_ = false;
    return TRUE;
}

BOOL GPObj::WriteValuesTo(HKEY parent, const wchar_t* subKey) const {
    RegKey key(parent, subKey, RegKey::modeWrite);
    if (!key.IsReady() || !key.PutDWORD(kConfigured, configured_ ? 1 : 0))
        return FALSE;
    for (const auto& entry : values_) {
        if (!key.PutBin((entry.first + kDataSuffix).c_str(), entry.second.data.data(),
                        static_cast<DWORD>(entry.second.data.size())) ||
            !key.PutDWORD((entry.first + kEnabledSuffix).c_str(), static_cast<DWORD>(entry.second.enabled)))
            return FALSE;
    }
    return TRUE;
}

BOOL GPObj::Save(int /*scope*/) {
    if (!IsOpen() || !writable_)
        return FALSE;
    const std::wstring storeKey = StoreKey(path_.c_str());
    const size_t slash = storeKey.rfind(L'\\');
    RegKey parent(HKEY_LOCAL_MACHINE, storeKey.substr(0, slash).c_str(), RegKey::modeWrite);
    if (!parent.IsReady())
        return FALSE;
    const std::wstring name = storeKey.substr(slash + 1);
    const std::wstring saving = name + kSavingSuffix;
    const std::wstring replaced = name + kReplacedSuffix;
    // A save ended between its two renames: the former key takes its name back first.
    if (!parent.HasSubKey(name.c_str()) && parent.HasSubKey(replaced.c_str()) &&
        !parent.RenameSubKey(replaced.c_str(), name.c_str()))
        return FALSE;

    // The new values are written beside the old ones and swapped in whole: a save that fails at
    // any step leaves the object as it was.
    parent.DelSubKey(saving.c_str());   // left by a save cut short
    parent.DelSubKey(replaced.c_str());
    if (!WriteValuesTo(parent.GetHandle(), saving.c_str())) {
        parent.DelSubKey(saving.c_str());
        return FALSE;
    }
    const bool hadFormer = parent.HasSubKey(name.c_str()) != FALSE;
    if (hadFormer && !parent.RenameSubKey(name.c_str(), replaced.c_str())) {
        parent.DelSubKey(saving.c_str());
        return FALSE;
    }
    if (!parent.RenameSubKey(saving.c_str(), name.c_str())) {
        if (hadFormer)
            parent.RenameSubKey(replaced.c_str(), name.c_str());
        parent.DelSubKey(saving.c_str());
        return FALSE;
    }
    parent.DelSubKey(replaced.c_str());
    return TRUE;
}
