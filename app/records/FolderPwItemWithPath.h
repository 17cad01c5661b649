#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "app/records/FolderPasswordEntry.h"

// One password-protected folder as the folder tree hands it to the image compiler: copies of
// its password entries, its legacy lock value and its folder-tree key.
struct FOLDER_PW_ITEM_WITH_PATH
{
    static constexpr size_t kPathSize = 520;

    DWORD count = 0;
    FolderPasswordEntry* entries = nullptr;  // owned array of count entries, none for 0
    DWORD legacy = 0;
    wchar_t path[kPathSize] = {};

    // count cleared entries (no array for 0).
    explicit FOLDER_PW_ITEM_WITH_PATH(DWORD entryCount)
        : count(entryCount), entries(entryCount != 0 ? new FolderPasswordEntry[entryCount] : nullptr)
    {
    }

    ~FOLDER_PW_ITEM_WITH_PATH()
    {
        delete[] entries;  // each entry wipes itself
        entries = nullptr;
        count = 0;
        legacy = 0;
        ::SecureZeroMemory(path, sizeof(path));
    }

    FOLDER_PW_ITEM_WITH_PATH(const FOLDER_PW_ITEM_WITH_PATH&) = delete;
    FOLDER_PW_ITEM_WITH_PATH& operator=(const FOLDER_PW_ITEM_WITH_PATH&) = delete;
};

// The protected folders of a configuration in the order they were collected.
using FolderPasswordItems = std::vector<std::unique_ptr<FOLDER_PW_ITEM_WITH_PATH>>;
