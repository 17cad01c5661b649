#include "tools/bench/SettingsSteps.h"

#include "app/settings/SettingsFile.h"

#include <windows.h>

#include <string>

namespace qxbench {

namespace {

constexpr wchar_t kBenchSubKey[] = L"QuorvexBench";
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

bool SubtreeThere(const SettingsPlaces& places) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(places.root, SubtreePath(places).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

} // namespace

double ExportSettings(const Case& c) {
    const SettingsPlaces places = PlacesOf(c);
    // A fresh subtree of the case's size for every run.
    ::RegDeleteTreeW(places.root, SubtreePath(places).c_str());
    if (!WriteSubtree(places, c.items))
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
    ::DeleteFileW((places.defaultFolder + L"\\" + kSettingsFileName).c_str());
}

} // namespace qxbench
