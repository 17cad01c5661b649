// UserListEntry: one row of the user list, held as the item data of the user bar's combo box.
// Row 0 is the default entry (id 0, "Default"); rows 1 to n are the users, their ids equal to
// their rows.
#pragma once

#include <windows.h>

#include "platform/classlib/String.h"

// The legacy archive's rights block of a user; kept, not used.
struct UserRights {
    INT32 values[10] = {};
};

class UserListEntry
{
public:
    UserListEntry() = default;
    UserListEntry(WORD userId, const wchar_t* userName);
    UserListEntry(const UserListEntry&) = delete;
    UserListEntry& operator=(const UserListEntry&) = delete;

    CString name;
    WORD id = 0xFFFF;   // not given an id yet
    UserRights rights;
    UINT32 blobLength = 0;   // the user's section of the protection image, while it is compiled
    WORD* blob = nullptr;
};

inline constexpr const wchar_t* kDefaultEntryName = L"Default";
