// The two dialogs the user list opens: the core library's user manager (add, remove and rename
// users) and the copy-restrictions dialog. Each installs its runner here, so the user list's
// commands need neither dialog's header; a command whose dialog is not installed does nothing.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "app/frame/UserManagerPlan.h"

class CComboBox;

// Shows users (in list order, each with its entry) in the user manager; true when the dialog
// ended with OK, result then holding the users as it left them (entry 0 for an added user).
using UserManagerRunner =
    std::function<bool(HWND owner, const std::vector<UserAfter>& users, std::vector<UserAfter>& result)>;

// Lets the user choose the user to copy from and the one to copy to (combo positions, which
// equal user ids), both starting at the current user; true on OK.
using CopyUserRunner = std::function<bool(HWND owner, CComboBox* users, WORD& from, WORD& to)>;

// The core library's user manager runs unless another runner is set; an empty one puts it back.
void SetUserManagerRunner(UserManagerRunner runner);
const UserManagerRunner& GetUserManagerRunner();
void SetCopyUserRunner(CopyUserRunner runner);
const CopyUserRunner& GetCopyUserRunner();
