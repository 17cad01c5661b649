#include "app/frame/UserManagerDialog.h"

#include "platform/core/UserManager.h"

bool RunCoreUserManager(HWND owner, const std::vector<UserAfter>& users, std::vector<UserAfter>& result)
{
    // The items carry each user's entry as their value; an added user comes back with 0.
    CSList input;
    std::vector<UserMgrItem> items;
    items.reserve(users.size());
    for (const UserAfter& user : users)
        items.emplace_back(user.name.c_str(), static_cast<ULONGLONG>(user.entry));
    for (UserMgrItem& item : items)
        input.AddTail(&item);

    CSList output;
    const bool ok = DlgUserMgr::Do(owner, 0, &input, &output) != 0;
    if (ok) {
        result.clear();
        for (POSITION pos = output.GetHeadPos(); pos != nullptr;) {
            const auto* item = static_cast<const UserMgrItem*>(output.GetNext(pos));
            result.push_back({static_cast<std::uintptr_t>(item->data), item->name});
        }
    }
    DlgUserMgr::DelListItems(&output);
    return ok;
}
