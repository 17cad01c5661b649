#include "app/frame/UserListEntry.h"

UserListEntry::UserListEntry(WORD userId, const wchar_t* userName) : id(userId)
{
    if (userName && *userName)
        name = userName;
}
