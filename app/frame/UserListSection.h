// The "UserList" section: the users of the user list (the default entry is not stored), each
// with its id and name. The ids are 1 to n in list order, as the writer makes them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class XmlTree;

struct UserListRecord {
    WORD id = 0;
    std::wstring name;
};

// The users in file order; none without the section. Throws the format exception for a tree
// without its root and for ids that are not 1 to n in list order: rules keyed by such ids
// would silently belong to nobody, or to somebody else.
std::vector<UserListRecord> ReadUserListRecords(XmlTree* tree);

// Adds the section, also when there are no users, with one "User" per record in order.
void WriteUserListRecords(XmlTree* tree, const std::vector<UserListRecord>& users);
