// The built-in contents of the trusted lists: the service accounts, and the system programs that
// must never be kept out of a protected folder with the security program's folders.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class CStringList;

// The folders the default program paths are made from: this computer's own, never a fixed
// drive.
struct TrustedDefaultFolders
{
    std::wstring windows;       // the Windows folder
    std::wstring programFiles;  // the 64-bit program files folder
    std::wstring programData;   // the folder of the programs' shared data
};

// This computer's folders; a folder the system does not give is left empty.
TrustedDefaultFolders GetTrustedDefaultFolders();

// The default program list for those folders: every system program that exists (fileExists),
// in the fixed order, then the two masks of the security program's folders, always. A mask ends
// in the folder's name and "*", so the maker's sibling folders whose names start the same are
// trusted with it.
std::vector<std::wstring> DefaultTrustedProgramsIn(const TrustedDefaultFolders& folders,
                                                   const std::function<bool(const std::wstring&)>& fileExists);

// Begins reading which default programs exist, on a thread of its own, for the first list to take.
void PrepareDefaultTrustedPrograms();
// Replace a list by its defaults.
void SetDefaultTrustedPrograms(CStringList& programs);
void SetDefaultTrustedAccounts(CStringList& accounts);

// Appends path when it names an existing file.
void AddFileIfExists(CStringList& list, const wchar_t* path);
// Empties destination, then appends every string of source in order.
void CopyStringList(CStringList& destination, const CStringList& source);
