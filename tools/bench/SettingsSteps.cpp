#include "tools/bench/SettingsSteps.h"

#include "app/settings/SettingsFile.h"

#include <windows.h>

#include <string>
#include <vector>

namespace qxbench {

namespace {

constexpr wchar_t kBenchSubKey[] = L"QuorvexBench";
// The bare steps' subtree, and the name the bare write makes it under before it takes its place.
constexpr wchar_t kBareSubKey[] = L"QuorvexBenchBare";
constexpr wchar_t kBareStagingSubKey[] = L"QuorvexBenchBare.importing";
constexpr int kValuesPerKey = 20;

double Now() {
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

// The settings kept beside the case's file, under a subtree of the bench's own.
SettingsPlaces PlacesOf(const Case& c) {
    SettingsPlaces places;
    places.subKey = kBenchSubKey;
    places.defaultFolder = c.file.substr(0, c.file.find_last_of(L'\\'));
    places.installFolder = places.defaultFolder + L"\\no-install-copy";
    return places;
}

std::wstring SubtreePath(const SettingsPlaces& places) {
    return places.parentKey + L"\\" + places.subKey;
}

bool PutValues(HKEY key, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        const std::wstring name = L"Value " + std::to_wstring(i);
        LSTATUS status;
        if (i % 3 == 0) {
            const DWORD number = static_cast<DWORD>(i);
            status = ::RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                                      sizeof number);
        } else if (i % 3 == 1) {
            const std::wstring text = L"Text of value " + std::to_wstring(i);
            status = ::RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                      static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        } else {
            const BYTE bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
            status = ::RegSetValueExW(key, name.c_str(), 0, REG_BINARY, bytes, sizeof bytes);
        }
        if (status != ERROR_SUCCESS)
            return false;
    }
    return true;
}

// The case's values: half of them in one key, the other half in keys of 20 values each.
bool WriteSubtree(const SettingsPlaces& places, int values) {
    HKEY root = nullptr;
    if (::RegCreateKeyExW(places.root, SubtreePath(places).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root,
                          nullptr) != ERROR_SUCCESS)
        return false;
    const int flat = values / 2;
    bool ok = PutValues(root, 0, flat);
    for (int first = flat; ok && first < values; first += kValuesPerKey) {
        HKEY key = nullptr;
        const std::wstring name = L"Keys\\Key " + std::to_wstring(first / kValuesPerKey);
        ok = ::RegCreateKeyExW(root, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
             ERROR_SUCCESS;
        if (ok) {
            const int count = values - first < kValuesPerKey ? values - first : kValuesPerKey;
            ok = PutValues(key, first, count);
            ::RegCloseKey(key);
        }
    }
    ::RegCloseKey(root);
    return ok;
}

// A fresh subtree of the case's size for every run.
bool WriteFreshSubtree(const SettingsPlaces& places, int values) {
    ::RegDeleteTreeW(places.root, SubtreePath(places).c_str());
    return WriteSubtree(places, values);
}

bool SubtreeThere(const SettingsPlaces& places) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(places.root, SubtreePath(places).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

SettingsPlaces BarePlacesOf(const Case& c) {
    SettingsPlaces places = PlacesOf(c);
    places.subKey = kBareSubKey;
    return places;
}

// One key of a subtree as it was read: its values in the order the registry gave them.
struct BareValue {
    std::wstring name;
    DWORD type = 0;
    std::vector<BYTE> data;
};
struct BareKey {
    std::wstring name;
    std::vector<BareValue> values;
    std::vector<BareKey> keys;
};

// The export's walk: the key's counts and longest name and data asked once, then one call per
// value and one open per subkey. into, when given, keeps what was read.
bool WalkKey(HKEY key, BareKey* into) {
    DWORD longestValueName = 0, longestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestValueName,
                           &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    std::vector<wchar_t> name(longestValueName + 1);
    std::vector<BYTE> data(longestData);
    for (DWORD i = 0;; ++i) {
        DWORD nameChars = static_cast<DWORD>(name.size()), type = 0, size = static_cast<DWORD>(data.size());
        const LSTATUS status = ::RegEnumValueW(key, i, name.data(), &nameChars, nullptr, &type, data.data(), &size);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            return false;
        if (into)
            into->values.push_back({name.data(), type, std::vector<BYTE>(data.begin(), data.begin() + size)});
    }
    wchar_t subName[256];
    for (DWORD i = 0;; ++i) {
        DWORD nameChars = 256;
        const LSTATUS status = ::RegEnumKeyExW(key, i, subName, &nameChars, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        HKEY sub = nullptr;
        if (status != ERROR_SUCCESS || ::RegOpenKeyExW(key, subName, 0, KEY_READ, &sub) != ERROR_SUCCESS)
            return false;
        BareKey* child = nullptr;
        if (into) {
            into->keys.push_back({subName, {}, {}});
            child = &into->keys.back();
        }
        const bool ok = WalkKey(sub, child);
        ::RegCloseKey(sub);
        if (!ok)
            return false;
    }
    return true;
}

bool WalkSubtree(const SettingsPlaces& places, BareKey* into) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(places.root, SubtreePath(places).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    const bool ok = WalkKey(key, into);
    ::RegCloseKey(key);
    return ok;
}

// The import's writes: each key made under its parent, its values in order, then its subkeys.
bool MakeKey(HKEY parent, const wchar_t* name, const BareKey& content) {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    bool ok = true;
    for (size_t i = 0; ok && i < content.values.size(); ++i) {
        const BareValue& value = content.values[i];
        ok = ::RegSetValueExW(key, value.name.c_str(), 0, value.type, value.data.data(),
                              static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
    }
    for (size_t i = 0; ok && i < content.keys.size(); ++i)
        ok = MakeKey(key, content.keys[i].name.c_str(), content.keys[i]);
    ::RegCloseKey(key);
    return ok;
}

} // namespace

double BareRegistryRead(const Case& c) {
    const SettingsPlaces places = BarePlacesOf(c);
    if (!WriteFreshSubtree(places, c.items))
        return -1;
    const double start = Now();
    const bool ok = WalkSubtree(places, nullptr) &&
                    ::RegDeleteTreeW(places.root, SubtreePath(places).c_str()) == ERROR_SUCCESS;
    const double seconds = Now() - start;
    return ok ? seconds : -1;
}

double BareRegistryWrite(const Case& c) {
    const SettingsPlaces places = BarePlacesOf(c);
    // The subtree as the export's walk gives it, which is the order the file holds it in.
    BareKey content;
    if (!WriteFreshSubtree(places, c.items) || !WalkSubtree(places, &content))
        return -1;
    ::RegDeleteTreeW(places.root, SubtreePath(places).c_str());
    HKEY parent = nullptr;
    if (::RegOpenKeyExW(places.root, places.parentKey.c_str(), 0, KEY_ALL_ACCESS, &parent) != ERROR_SUCCESS)
        return -1;
    const double start = Now();
    const bool ok = MakeKey(parent, kBareStagingSubKey, content) &&
                    ::RegRenameKey(parent, kBareStagingSubKey, kBareSubKey) == ERROR_SUCCESS;
    const double seconds = Now() - start;
    ::RegDeleteTreeW(parent, kBareStagingSubKey);
    ::RegDeleteTreeW(parent, kBareSubKey);
    ::RegCloseKey(parent);
    return ok ? seconds : -1;
}

double ExportSettings(const Case& c) {
    const SettingsPlaces places = PlacesOf(c);
    if (!WriteFreshSubtree(places, c.items))
        return -1;
    const double start = Now();
    const BOOL exported = ExportSettingsFile(places, nullptr);
    const double seconds = Now() - start;
    return exported && !SubtreeThere(places) ? seconds : -1;
}

double ImportSettings(const Case& c) {
    const double start = Now();
    const BOOL imported = ImportSettingsFile(PlacesOf(c));
    const double seconds = Now() - start;
    return imported ? seconds : -1;
}

void CleanUpSettings(const Case& c) {
    const SettingsPlaces places = PlacesOf(c);
    ::RegDeleteTreeW(places.root, SubtreePath(places).c_str());
    ::RegDeleteTreeW(places.root, SubtreePath(BarePlacesOf(c)).c_str());
    ::DeleteFileW((places.defaultFolder + L"\\" + kSettingsFileName).c_str());
}

} // namespace qxbench
