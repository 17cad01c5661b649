// What the user manager's result does to the user list, worked out apart from the windows: who
// was removed, how the kept users are renumbered, the new list and the new current user.
//
// Kept users move in two passes: first every kept user to a temporary id above every id in use,
// then to its final id 1, 2, 3 ... in the new order, so the views never hold two users under one
// id while they follow the renumbering.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A user of the list before the dialog: its entry (a key the list knows it by) and its id.
struct UserBefore {
    std::uintptr_t entry = 0;
    WORD id = 0;
};

// A user of the dialog's result, in the new order: the entry it came with (0 for a user added in
// the dialog) and its name as it now stands.
struct UserAfter {
    std::uintptr_t entry = 0;
    std::wstring name;
};

struct UserRenumber {
    WORD from = 0;
    WORD to = 0;
};

struct UserFinal {
    std::uintptr_t entry = 0;   // 0: a new entry is to be made
    std::wstring name;
    WORD id = 0;
};

struct UserManagerPlan {
    std::vector<WORD> removed;             // ids of the users no result item carries, in list order
    std::vector<std::uintptr_t> removedEntries;
    std::vector<UserRenumber> renumbers;   // in the order they are to be applied
    std::vector<UserFinal> users;          // the new list, ids 1 to n
    WORD currentUser = 0;
};

// The current user stays with its entry when that is kept. When it was removed its id stays
// current while it is below the new number of entries (the default entry counted), else the
// default entry becomes current.
UserManagerPlan PlanUserManagerResult(const std::vector<UserBefore>& before, const std::vector<UserAfter>& after,
                                      WORD currentUser);
