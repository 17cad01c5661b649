#pragma once
#include "platform/core/XmlTree.h"

// An element of the console's configuration tree.
class QXTreeItem : public XmlTreeItem
{
public:
    QXTreeItem(const wchar_t* name, const wchar_t* body);
    ~QXTreeItem() override;
};
