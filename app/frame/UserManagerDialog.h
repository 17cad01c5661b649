// The user list's "Add/remove users" through the core library's user manager.
#pragma once

#include "app/frame/UserDialogs.h"

// Shows users in the core library's user manager; true on OK, result then holding the users as
// the dialog left them, each kept user with its entry, each added one with entry 0.
bool RunCoreUserManager(HWND owner, const std::vector<UserAfter>& users, std::vector<UserAfter>& result);
