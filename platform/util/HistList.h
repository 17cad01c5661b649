// CSHistList: a stored history of texts (recent paths, user names, programs), newest first, kept
// under a name in the user's settings of the product (HKCU\Software\Tavelor\Quorvex\History), so
// that it travels with the settings file.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CSHistList
{
public:
    static constexpr const wchar_t* kHistoryKey = L"HKCU\\Software\\Tavelor\\Quorvex\\History";

    // How Update matches a new text with the entries it already has.
    enum : int
    {
        matchNoCase = 0x08,     // letters compare without regard to case
        matchAsPath = 0x10,     // a trailing separator does not count ("C:\Data\" is "C:\Data")
    };

    // Reads the history of that name, keeping at most maximum entries; an absent or unreadable
    // history gives an empty list. FALSE when nothing was stored.
    BOOL Load(const wchar_t* name, int maximum = 15);
    // Writes the list back under the name it was loaded with (an empty list removes it).
    BOOL Store() const;

    // Puts text first. An entry that matches it (by the rules given, exactly when none) is taken
    // out first, so a text is never listed twice; the oldest entries beyond the maximum go.
    void Update(const wchar_t* text, int noCase = 0, int asPath = 0);

    int GetCount() const { return static_cast<int>(entries_.size()); }
    // The entry at index (0 the newest), or null.
    const wchar_t* GetAt(int index) const;
    void RemoveAt(int index);
    void RemoveAll() { entries_.clear(); }

private:
    std::wstring name_;
    int maximum_ = 15;
    std::vector<std::wstring> entries_;
};
