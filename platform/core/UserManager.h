// The user manager: the dialog in which the administrator adds, removes, renames and orders the
// users of the product's user list.
//
// Items carry a name and a 64-bit value of the caller; an item added in the dialog carries 0.
// Through the prompt layer (a question of the dialog kind with the id "DlgUserMgr", the current
// names as its choices) a test answers with the resulting list, one line per user: "#k" keeps
// input item k (from 0), "#k=Name" keeps it under a new name, any other line adds a user.
#pragma once

#include "platform/util/SList.h"

#include <windows.h>

#pragma pack(push, 1)
struct UserMgrItem {
    UserMgrItem(const wchar_t* userName, ULONGLONG userData);

    wchar_t name[68];
    ULONGLONG data;
};
#pragma pack(pop)
static_assert(sizeof(UserMgrItem) == 144);

class DlgUserMgr {
public:
    // Shows the users of input (UserMgrItem pointers, not changed) and, on OK, appends the
    // resulting users to output as new items, in order; non-zero on OK.
    static int Do(HWND owner, int mode, CSList* input, CSList* output);
    // Frees the items that Do put into a list, and empties it.
    static void DelListItems(CSList* list);
};
