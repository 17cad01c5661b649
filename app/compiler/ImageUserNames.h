// The names of the user entries in the protection image. A user's entry is named by the
// utility library's conversion of its name (the driver's form of an account name), upper-cased
// as the driver compares names; the default entry is "Default".
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class MyDriverCore;

// The whole converted name, however long; a name longer than kMaxEntryNameChars does not fit the
// entry's field.
std::wstring ImageUserName(const MyDriverCore& driver, const wchar_t* userName);

// One user that has an entry to write.
struct NamedEntry
{
    std::wstring label;      // the name the administrator knows
    std::wstring imageName;  // the converted name
};

// Which of the entries can be written, in order: not one whose converted name is empty (the
// reader would take it for the end of the entries), nor one whose converted name an earlier
// entry already has (the driver would only ever find the first). A text for the administrator
// for each entry left out goes into warnings.
std::vector<bool> SelectWritableEntries(const std::vector<NamedEntry>& entries, std::vector<std::wstring>* warnings);
