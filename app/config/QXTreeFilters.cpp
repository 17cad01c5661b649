#include "app/config/QXTree.h"

#include <cwchar>
#include "app/config/ConfigNames.h"

namespace {

// The number of a predefined filter has at most this many digits.
constexpr int kMaxStdLength = 2;

bool IsEmptyText(const wchar_t* text)
{
    return text == nullptr || text[0] == L'\0';
}

void EmptyBuffer(wchar_t* buffer, int size)
{
    if (buffer != nullptr && size > 0)
        buffer[0] = L'\0';
}

}  // namespace

XmlTreeItem* QXTree::AddFilterItem(XmlTree* list, const wchar_t* number, const wchar_t* name, const wchar_t* attr)
{
    XmlTreeItem* filter = list->AddItem(kElemItem);
    if (!IsEmptyText(number))
        filter->SetAttrib(kAttrStd, number);
    else
        filter->SetAttrib(kAttrName, name);
    filter->SetAttrib(kAttrAttr, attr);
    return filter;
}

void QXTree::AddFilterFields(XmlTree* list, XmlTreeItem* filter, const wchar_t* const fields[7])
{
    XmlTree* children = nullptr;
    for (int i = 0; i < kFilterFieldCount; ++i)
    {
        if (IsEmptyText(fields[i]))
            continue;
        if (children == nullptr)
            children = list->AddSubTree(filter);
        children->AddItem(kFilterFieldNames[i], fields[i]);
    }
}

BOOL QXTree::IsFilterItem(const XmlTreeItem* element)
{
    return std::wcscmp(element->GetName(), kElemItem) == 0;
}

int QXTree::ReadFilterItem(const XmlTreeItem* element, wchar_t* number, int numberSize,
                           wchar_t* name, int nameSize, wchar_t* attr, int attrSize)
{
    if (number != nullptr && name != nullptr && element->GetAttrib(kAttrStd, nullptr, 0) > kMaxStdLength)
    {
        EmptyBuffer(number, numberSize);
        EmptyBuffer(name, nameSize);
        EmptyBuffer(attr, attrSize);
        return 0;
    }
    bool hasNumber = false;
    if (number != nullptr && numberSize > 0)
        hasNumber = element->GetAttrib(kAttrStd, number, numberSize) > 0;
    if (name != nullptr && nameSize > 0)
    {
        if (hasNumber)
            name[0] = L'\0';
        else
            element->GetAttrib(kAttrName, name, nameSize);
    }
    if (attr != nullptr && attrSize > 0)
        element->GetAttrib(kAttrAttr, attr, attrSize);
    return element->GetAttrib(kAttrAttr, nullptr, 0);
}
