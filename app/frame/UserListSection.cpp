#include "app/frame/UserListSection.h"

#include "app/config/QXTree.h"
#include "app/frame/ConfigFormat.h"

std::vector<UserListRecord> ReadUserListRecords(XmlTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    CheckConfigFormat(root != nullptr);
    std::vector<UserListRecord> users;
    XmlTree* section = FindUserListSection(root);
    if (!section)
        return users;

    POSITION pos = section->GetHeadPos();
    int id = 0;
    wchar_t name[260] = {};
    while (QXTree::ReadNextUser(section, pos, &id, name, 260)) {
        CheckConfigFormat(id == static_cast<int>(users.size()) + 1);
        users.push_back({static_cast<WORD>(id), name});
        name[0] = L'\0';
    }
    return users;
}

void WriteUserListRecords(XmlTree* tree, const std::vector<UserListRecord>& users)
{
    XmlTree* root = GetConfigRoot(tree);
    CheckConfigFormat(root != nullptr);
    XmlTree* section = AddUserListSection(root);
    for (const UserListRecord& user : users)
        QXTree::AddUser(section, user.id, user.name.c_str());
}
