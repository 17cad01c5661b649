#include "app/config/QXTree.h"

#include "app/config/ConfigNames.h"
#include "platform/classlib/Collections.h"

XmlTreeItem* QXTree::AddStringList(XmlTree* list, const wchar_t* name, const CStringList& strings)
{
    XmlTreeItem* element = list->AddItem(name);
    XmlTree* children = list->AddSubTree(element);
    POSITION pos = strings.GetHeadPosition();
    while (pos != nullptr)
        children->AddItem(kElemString, strings.GetNext(pos));
    return element;
}

XmlTreeItem* QXTree::ReadStringList(XmlTree* list, const wchar_t* name, CStringList& strings)
{
    XmlTreeItem* element = list != nullptr ? list->FindItem(name) : nullptr;
    if (element == nullptr)
        return nullptr;
    strings.RemoveAll();
    if (XmlTree* children = element->GetChild())
    {
        POSITION pos = children->GetHeadPos();
        while (pos != nullptr)
            strings.AddTail(children->GetNextItem(pos)->GetBody());
    }
    return element;
}

XmlTreeItem* QXTree::AddTrustedUsers(XmlTree* list, const CStringList& users)
{
    return AddStringList(list, kSectionTrustedUsers, users);
}

XmlTreeItem* QXTree::ReadTrustedUsers(XmlTree* list, CStringList& users)
{
    return ReadStringList(list, kSectionTrustedUsers, users);
}

XmlTreeItem* QXTree::AddTrustedPrograms(XmlTree* list, const CStringList& programs, int notListed)
{
    XmlTreeItem* element = AddStringList(list, kSectionTrustedPrograms, programs);
    element->SetAttribInt(kAttrTrustedNotListed, notListed != 0 ? 1 : 0);
    return element;
}

XmlTreeItem* QXTree::ReadTrustedPrograms(XmlTree* list, CStringList& programs, int* notListed)
{
    *notListed = 0;
    XmlTreeItem* element = ReadStringList(list, kSectionTrustedPrograms, programs);
    if (element != nullptr && element->GetAttribInt(kAttrTrustedNotListed) != 0)
        *notListed = 1;
    return element;
}

XmlTreeItem* QXTree::AddRoot(XmlTree* list, const wchar_t* iv)
{
    XmlTreeItem* root = list->AddItem(kElemRoot);
    root->SetAttrib(kAttrIV, iv);
    return root;
}

BOOL QXTree::FindRoot(XmlTree* list, wchar_t* iv, int size)
{
    const XmlTreeItem* root = list != nullptr ? list->FindItem(kElemRoot) : nullptr;
    if (root == nullptr)
        return FALSE;
    if (iv != nullptr && size > 0 && root->GetAttrib(kAttrIV, nullptr, 0) < size)
        root->GetAttrib(kAttrIV, iv, size);
    return TRUE;
}
