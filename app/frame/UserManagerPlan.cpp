#include "app/frame/UserManagerPlan.h"

#include <algorithm>
#include <set>

UserManagerPlan PlanUserManagerResult(const std::vector<UserBefore>& before, const std::vector<UserAfter>& after,
                                      WORD currentUser)
{
    UserManagerPlan plan;

    auto idOf = [&](std::uintptr_t entry) -> const UserBefore* {
        for (const UserBefore& user : before)
            if (user.entry == entry)
                return &user;
        return nullptr;
    };

    // A result item carries a kept user only when it names an entry of the list, and an entry
    // only once; anything else is a user added in the dialog.
    std::vector<const UserBefore*> carried(after.size(), nullptr);
    std::set<std::uintptr_t> seen;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i].entry == 0 || seen.count(after[i].entry))
            continue;
        if (const UserBefore* user = idOf(after[i].entry)) {
            carried[i] = user;
            seen.insert(after[i].entry);
        }
    }

    const UserBefore* current = nullptr;
    for (const UserBefore& user : before) {
        if (!seen.count(user.entry)) {
            plan.removed.push_back(user.id);
            plan.removedEntries.push_back(user.entry);
        } else if (currentUser != 0 && user.id == currentUser && !current) {
            current = &user;
        }
    }

    // Temporary ids lie above every id in use, the removed users' included, so no kept user
    // ever passes through an id that still has entries of its own.
    unsigned highest = std::max<unsigned>(1, static_cast<unsigned>(after.size()));
    for (const UserBefore& user : before)
        highest = std::max<unsigned>(highest, user.id);

    std::vector<WORD> temporary(after.size(), 0);
    WORD nextTemporary = static_cast<WORD>(highest + 1);
    for (size_t i = 0; i < after.size(); ++i) {
        if (!carried[i])
            continue;
        temporary[i] = nextTemporary++;
        plan.renumbers.push_back({carried[i]->id, temporary[i]});
    }

    plan.currentUser = currentUser;
    for (size_t i = 0; i < after.size(); ++i) {
        const WORD finalId = static_cast<WORD>(i + 1);
        if (carried[i]) {
            plan.renumbers.push_back({temporary[i], finalId});
            if (carried[i] == current)
                plan.currentUser = finalId;
        }
        plan.users.push_back({carried[i] ? carried[i]->entry : 0, after[i].name, finalId});
    }

    if (!current && plan.currentUser >= plan.users.size() + 1)
        plan.currentUser = 0;
    return plan;
}
