#include "app/config/QXTreeItem.h"

QXTreeItem::QXTreeItem(const wchar_t* name, const wchar_t* body)
    : XmlTreeItem(name, body)
{
}

QXTreeItem::~QXTreeItem() = default;
