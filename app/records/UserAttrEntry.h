#pragma once
#include <windows.h>

// One user's own levels on an item. User 0 is the default entry (everybody without an
// entry of their own); a record holds it apart from its list of user entries.
struct UserAttrEntry
{
    WORD user = 0;
    BYTE access = 0;      // 0 default, 1 full access, 2 read-only, 3 no access
    BYTE visibility = 0;  // 0 default, 1 visible, 2 empty, 3 hidden

    UserAttrEntry() = default;
    explicit UserAttrEntry(WORD userId) : user(userId) {}
    UserAttrEntry(WORD userId, BYTE accessLevel, BYTE visibilityLevel)
        : user(userId), access(accessLevel), visibility(visibilityLevel) {}
};
